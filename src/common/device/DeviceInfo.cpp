/*
 * Answers questions about the device from three sources: static Java fields, the host's activity
 * and the engine's director. The texts are cached by updateInfo(), while the other answers are
 * fetched on each call. It also passes requests to the activity and pauses or resumes the engine.
 */
#include "common/device/DeviceInfo.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "engine/app/Director.h"
#include "engine/base/Log.h"
#include "engine/jni/Jni.h"

namespace core {

const common::Jni& jniAppActivity() {
    // Built on the first call and shared by all later ones.
    static const common::Jni activity("com/morlenso/slidergamelib/SliderGameActivity");
    return activity;
}

std::string getFieldValue(const std::string& classPath, const std::string& fieldName) {
    return kivra::jni::staticStringField(classPath, fieldName);
}

std::string getUniqueIdentifier() {
    return jniAppActivity().getString("getUniqueIdentifier");
}

void DeviceInfo::updateInfo() {
    device = getFieldValue("android/os/Build", "MODEL");
    deviceId = getUniqueIdentifier();
    manufacturer = getFieldValue("android/os/Build", "MANUFACTURER");
    systemVersion = getFieldValue("android/os/Build$VERSION", "RELEASE");
    packageName = kivra::jni::packageName();
    traceInfo();
}

int DeviceInfo::getDPI() {
    return kivra::director().getDPI();
}

kivra::Size DeviceInfo::getDeviceResolution() {
    return kivra::director().getVisibleSize();
}

float DeviceInfo::getScreenInches() {
    const kivra::Size screen = getDeviceResolution();
    // A screen of 2400 by 1080 at 400 DPI gives 6. An unknown DPI gives 0 instead of a division by
    // zero.
    return getDPI() > 0 ? std::max(screen.width, screen.height) / static_cast<float>(getDPI()) : 0;
}

bool DeviceInfo::isTablet() {
    return jniAppActivity().getBool("isTablet");
}

float DeviceInfo::getOSVersionAsFloat() {
    float version = 0;
    // Parsing stops at the first character that does not fit: "8.1.0" gives 8.1. The result stays
    // 0 for an empty text, which is what updateInfo() has to replace first.
    std::from_chars(systemVersion.data(), systemVersion.data() + systemVersion.size(), version);
    return version;
}

bool DeviceInfo::isNetworkConnected() {
    const kivra::jni::StaticMethod isConnected("org/kivrax/cpp/Connectivity", "isConnected", "()Z");
    // Logs whether the Java method was found, not whether there is a network.
    kivra::writeLog(kivra::LogLevel::Debug, "DeviceInfo",
                    isConnected ? "Call  - Succeeded" : "Call  -\tFailed");
    return isConnected.callBool();
}

void DeviceInfo::launchApp(const std::string& app, const std::string& argument) {
    jniAppActivity().call2("launchApp", app, argument);
}

void DeviceInfo::unlockDeviceOrientation() {
    // Clearing the value in the same step means that a second call does not reach the activity.
    if (std::exchange(lockedOrientation, 0) != 0) jniAppActivity().call("unlockDeviceOrientation");
}

void DeviceInfo::pauseKivra() {
    kivra::Director& director = kivra::director();
    // Pauses do not nest: after two of them, one resume is enough.
    if (director.isPaused()) return;
    director.pause();
    director.stopAnimation();
}

void DeviceInfo::resumeKivra() {
    kivra::Director& director = kivra::director();
    if (!director.isPaused()) return;
    director.resume();
    director.startAnimation();
}

}  // namespace core
