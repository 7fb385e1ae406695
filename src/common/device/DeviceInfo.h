#pragma once

#include <string>

#include "common/jni/Jni.h"
#include "contract/AppTypes.h"
#include "engine/base/Geometry.h"

namespace core {

/// The host's activity.
const common::Jni& jniAppActivity();

/// The value of a static Java field of type String; "" when anything on the way to it is missing.
std::string getFieldValue(const std::string& classPath, const std::string& fieldName);
std::string getUniqueIdentifier();

enum class DeviceType { Phone = 1, Tablet = 2 };

/// Facts about the device, and what an app may ask of the host's activity. Without a host the answers are
/// "", false and 0.
class DeviceInfo {
public:
    /// Fills in the five texts below, which are empty until then.
    static void updateInfo();
    static void traceInfo() {}

    static inline std::string device;
    static inline std::string deviceId;
    static inline std::string manufacturer;
    static inline std::string systemVersion;
    static inline std::string packageName;
    /// 0 while the orientation is free.
    static inline int lockedOrientation = 0;

    static int getDPI();
    static kivra::Size getDeviceResolution();
    /// The length of the screen's longer side.
    static float getScreenInches();
    static DeviceType getDeviceType() { return isTablet() ? DeviceType::Tablet : DeviceType::Phone; }
    static bool isTablet();
    static float getOSVersionAsFloat();
    static std::string getOSName() { return "Android"; }
    static bool isNetworkConnected();

    static void launchApp(const std::string& app, const std::string& argument);
    /// This platform's host does neither of these two.
    static void openAppStoreWithApp(const std::string& /*app*/) {}
    static void lockDeviceOrientation(SupportOrientationType /*orientation*/) {}
    static void unlockDeviceOrientation();

    /// Stops game time and drawing, and starts them again.
    static void pauseKivra();
    static void resumeKivra();
};

}  // namespace core
