#include "core/config/CoreConfigReader.h"

#include "contract/Assertion.h"
#include "core/config/ConfigObjects.h"
#include "engine/files/Files.h"

namespace core {
namespace {

/// One number stands for both x and y.
kivra::Vec2 arr2vec(const JsonNumbers& numbers) {
    if (numbers.empty()) return {0, 0};
    const double x = numbers[0];
    const double y = numbers.size() > 1 ? numbers[1] : x;
    return {static_cast<float>(x), static_cast<float>(y)};
}

common::StringMap readProperties(const JsonProperties& object) {
    common::StringMap properties;
    for (const auto& [key, value] : object) properties.setValue(key, value);
    return properties;
}

AppType appTypeFromString(const std::string& text) {
    if (text == "Service") return AppType::Service;
    if (text == "Game") return AppType::Game;
    return AppType::Other;
}

AppCfg readApp(const AppCfgObject& object) {
    return {
        .name = object.name,
        .launchName = object.launchName.getValue().empty() ? object.name : object.launchName,
        .defaultScene = object.defaultScene,
        .properties = readProperties(object.properties),
        .type = appTypeFromString(object.type),
        .launchType = object.launchType.getValue() == "Always" ? LaunchType::Always : LaunchType::OnDemand,
        .viewType = object.viewType.getValue() == "Overlay" ? ViewType::Overlay : ViewType::Normal,
        .supportedOrientation = CoreConfigReader::supportOrientationFromString(object.orientation),
    };
}

std::string layoutName(const LayoutConfigObject& object) {
    static int unnamedLayouts = 0;
    if (!object.name.getValue().empty()) return object.name;
    if (!object.app.getValue().empty()) return object.app;
    return std::to_string(++unnamedLayouts);
}

LayoutSet readLayouts(const json_wrapper::JsonArray<LayoutConfigObject>& objects);

LayoutConfig readLayout(const LayoutConfigObject& object) {
    LayoutConfig layout{
        .name = layoutName(object), .app = object.app, .properties = readProperties(object.properties)};
    layout.autolaunch = !layout.app.empty() && (object.autolaunchApp.isNull() || object.autolaunchApp);
    if (!object.position.isNull()) layout.position = arr2vec(object.position);
    if (!object.size.isNull()) layout.size = arr2vec(object.size);
    layout.children = readLayouts(object.children);
    return layout;
}

LayoutSet readLayouts(const json_wrapper::JsonArray<LayoutConfigObject>& objects) {
    LayoutSet layouts;
    for (const LayoutConfigObject& object : objects) layouts.add(readLayout(object));
    return layouts;
}

/// The orientations for which the scene has layouts.
SupportOrientationType derivedOrientation(const SceneConfig& scene) {
    const bool portrait = !scene.portraitLayouts.empty();
    const bool landscape = !scene.landscapeLayouts.empty();
    if (!scene.layouts.empty() || portrait == landscape) return SupportOrientationType::All;
    return portrait ? SupportOrientationType::Portrait : SupportOrientationType::Landscape;
}

SceneConfig readScene(const SceneConfigObject& object) {
    SceneConfig scene{
        .name = object.name,
        .mainLayout = object.mainLayout,
        .transitionName = object.transition.name,
        .transitionDuration = object.transition.duration,
        .layouts = readLayouts(object.children),
        .portraitLayouts = readLayouts(object.portrait.children),
        .landscapeLayouts = readLayouts(object.landscape.children),
    };
    scene.supportedOrientation = object.orientation.isNull()
                                     ? derivedOrientation(scene)
                                     : CoreConfigReader::supportOrientationFromString(object.orientation);
    return scene;
}

}  // namespace

bool CoreConfigReader::read(const std::string& text, CoreConfiguration& configuration) {
    CoreConfigurationObject root;
    if (!common::verify(root.fromString(text))) return false;

    for (const AppCfgObject& app : root.apps) configuration.apps.add(readApp(app));
    configuration.mainScene = root.view.mainScene;
    for (const SceneConfigObject& scene : root.view.scenes) configuration.scenes.add(readScene(scene));
    return true;
}

bool CoreConfigReader::readFromFile(const std::string& path, CoreConfiguration& configuration) {
    return read(kivra::files::read(path), configuration);
}

SupportOrientationType CoreConfigReader::supportOrientationFromString(const std::string& text) {
    if (text == "Portrait") return SupportOrientationType::Portrait;
    if (text == "Landscape") return SupportOrientationType::Landscape;
    return SupportOrientationType::All;
}

}  // namespace core
