// The native methods of the Java class org.kivrax.lib.Engine, whose comments are their contracts.

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cmath>

#include "engine/app/Director.h"
#include "engine/app/Driver.h"
#include "engine/events/EventDispatcher.h"
#include "engine/files/Files.h"
#include "engine/http/HttpClient.h"
#include "engine/jni/Jni.h"
#include "engine/scene/Inspection.h"
#include "engine/web/Browser.h"

namespace kivra {
namespace {

std::string textOf(JNIEnv* env, jstring text) {
    return jni::toUtf8(env, text).value_or("");
}

/// Null while there is nothing to look at.
Scene* shownScene() {
    return director().hasEnded() ? nullptr : director().getRunningScene();
}

// Asked on each event, because a scene may be shown while the director is not animating, and input
// then has no effect.
bool takesInput() {
    return shownScene() && director().isAnimating();
}

// The phase and the point are captured by value, so the closure does not depend on this call's
// arguments. The check sits inside it and so reflects the state when the driver runs the closure,
// not when Java made the call.
void touch(TouchPhase phase, float x, float y) {
    driver().input([=] {
        if (takesInput()) events().dispatchTouch(phase, {x, y});
    });
}

using Writer = rapidjson::Writer<rapidjson::StringBuffer>;

// Rounds to two decimals: 10.126 becomes 1012.6, then 1013, then 10.13. Infinities and NaN become
// 0, because JSON has no form for them and the writer would refuse them, leaving a key without its
// value. A small negative such as -0.004 rounds to -0.0, which equals 0 and is written as plain 0.
void writeNumber(Writer& writer, float number) {
    const double rounded = std::isfinite(number) ? std::round(number * 100.0) / 100 : 0;
    writer.Double(rounded == 0 ? 0 : rounded);  // never "-0.0"
}

void writeText(Writer& writer, const char* name, const std::string& text) {
    writer.Key(name);
    // The length is passed along, so a zero byte inside the text does not cut it short.
    writer.String(text.data(), static_cast<rapidjson::SizeType>(text.size()));
}

// Writes the box as an array in the order left, bottom edge value minY, width, height, so a reader
// depends on the positions. The text and the frame are left out when empty, and a reader must
// treat both keys as optional.
void writeNode(Writer& writer, const NodeReport& node) {
    writer.StartObject();
    writeText(writer, "path", node.path);
    writer.Key("box");
    writer.StartArray();
    for (const float number : {node.box.minX(), node.box.minY(), node.box.size.width, node.box.size.height}) {
        writeNumber(writer, number);
    }
    writer.EndArray();
    writer.Key("angle");
    writeNumber(writer, node.angle);
    if (!node.text.empty()) writeText(writer, "text", node.text);
    if (!node.frame.empty()) writeText(writer, "frame", node.frame);
    writer.EndObject();
}

}  // namespace

extern "C" {

JNIEXPORT jboolean Java_org_kivrax_lib_Engine_start(JNIEnv* env, jclass, jstring resourceFolder,
                                                    jstring writableFolder, jint width, jint height,
                                                    jboolean windowed) {
    // A null folder arrives as an empty string. The view is offscreen exactly when Java asks for
    // no window.
    const Launch launch{
        .resourceFolder = textOf(env, resourceFolder),
        .writableFolder = textOf(env, writableFolder),
        .view = {.size{static_cast<float>(width), static_cast<float>(height)}, .offscreen = !windowed}};
    return driver().start(launch, &createApplication);
}

JNIEXPORT void Java_org_kivrax_lib_Engine_stop(JNIEnv*, jclass) {
    driver().stop();
}

JNIEXPORT void Java_org_kivrax_lib_Engine_run(JNIEnv*, jclass) {
    driver().run();
}

JNIEXPORT void Java_org_kivrax_lib_Engine_setTitle(JNIEnv* env, jclass, jstring title) {
    // The driver is asked before the director is touched, as in the other calls here that read or
    // change the engine directly.
    if (!driver().admits("setTitle")) return;
    if (View* view = director().getView()) view->setTitle(textOf(env, title));
}

JNIEXPORT void Java_org_kivrax_lib_Engine_step(JNIEnv*, jclass) {
    // Each call advances by the same constant and not by measured time, so equal numbers of steps
    // cover equal spans of engine time.
    driver().step(kFrameSeconds);
}

JNIEXPORT jboolean Java_org_kivrax_lib_Engine_isLoading(JNIEnv*, jclass) {
    if (!driver().admits("isLoading")) return false;
    // A page needs frames to finish loading, so without them it would count for ever.
    const bool runsFrames = !director().hasEnded() && director().isAnimating();
    // A transfer counts even while no frames run; the browser is asked only when they do.
    return HttpClient::isAnyTransferOnTheWire() || (runsFrames && web::browser().isBusy());
}

JNIEXPORT void Java_org_kivrax_lib_Engine_touchDown(JNIEnv*, jclass, jfloat x, jfloat y) {
    touch(TouchPhase::Began, x, y);
}

JNIEXPORT void Java_org_kivrax_lib_Engine_touchMove(JNIEnv*, jclass, jfloat x, jfloat y) {
    touch(TouchPhase::Moved, x, y);
}

JNIEXPORT void Java_org_kivrax_lib_Engine_touchUp(JNIEnv*, jclass, jfloat x, jfloat y) {
    touch(TouchPhase::Ended, x, y);
}

JNIEXPORT void Java_org_kivrax_lib_Engine_pressBack(JNIEnv*, jclass) {
    driver().input([] {
        if (takesInput()) events().dispatchKey(KeyCode::Back);
    });
}

JNIEXPORT void Java_org_kivrax_lib_Engine_setForeground(JNIEnv*, jclass, jboolean foreground) {
    driver().setForeground(foreground);
}

// Always produces a JSON array, which is "[]" when the driver does not admit the call or no scene
// is shown, so Java need not tell these cases apart from a scene without nodes.
JNIEXPORT jstring Java_org_kivrax_lib_Engine_dump(JNIEnv* env, jclass) {
    rapidjson::StringBuffer json;
    Writer writer(json);
    writer.StartArray();
    // The scene is looked up only after the driver has admitted the call.
    if (Scene* scene = driver().admits("dump") ? shownScene() : nullptr) {
        for (const NodeReport& node : inspect(*scene)) writeNode(writer, node);
    }
    writer.EndArray();
    return jni::toJava(env, {json.GetString(), json.GetSize()});
}

// Gives the middle of the visible node's world box as two floats, x then y. Null covers a refused
// call, no scene, no matching node and an array that could not be allocated.
JNIEXPORT jfloatArray Java_org_kivrax_lib_Engine_locate(JNIEnv* env, jclass, jstring pathEnd) {
    if (!driver().admits("locate") || !shownScene()) return nullptr;
    const Node* node = findVisible(*shownScene(), textOf(env, pathEnd));
    jfloatArray point = node ? env->NewFloatArray(2) : nullptr;
    if (!point) return nullptr;
    const Vec2 middle = node->getWorldBox().middle();
    const jfloat coordinates[] = {middle.x, middle.y};
    env->SetFloatArrayRegion(point, 0, 2, coordinates);
    return point;
}

JNIEXPORT jboolean Java_org_kivrax_lib_Engine_saveScreenshot(JNIEnv* env, jclass, jstring file) {
    if (!driver().admits("saveScreenshot")) return false;
    // The director is asked for a capture only while it has not ended; otherwise the answer is
    // false and no file name is converted.
    return !director().hasEnded() && director().capture().savePng(textOf(env, file));
}

}  // extern "C"
}  // namespace kivra
