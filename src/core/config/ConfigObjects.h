// The schema of the start-up configuration's JSON text. Every member is optional.

#pragma once

#include <string>

#include "common/json/JsonArray.h"
#include "common/json/JsonDynamicObject.h"
#include "common/json/JsonValue.h"

namespace core {

using JsonText = json_wrapper::JsonValue<std::string>;
using JsonNumbers = json_wrapper::JsonArray<json_wrapper::JsonValue<double>>;
using JsonProperties = json_wrapper::JsonDynamicObject<JsonText>;

/// "Portrait", "Landscape", or anything else for both.
using SupportOrientationObject = JsonText;

struct AppCfgObject : json_wrapper::JsonObject {
    JsonText name{"Name", this};
    JsonText launchName{"LaunchName", this};
    JsonText launchType{"LaunchType", this};
    JsonText viewType{"ViewType", this};
    JsonText defaultScene{"DefaultScene", this};
    JsonProperties properties{"Properties", this};
    JsonText type{"Type", this};
    SupportOrientationObject orientation{"Orientation", this};
};

struct LayoutConfigObject : json_wrapper::JsonObject {
    JsonText name{"Name", this};
    JsonText app{"App", this};
    json_wrapper::JsonValue<bool> autolaunchApp{"AutolaunchApp", this};
    JsonNumbers position{"PosPercent", this};
    JsonNumbers size{"SizePercent", this};
    json_wrapper::JsonArray<LayoutConfigObject> children{"Children", this};
    JsonProperties properties{"Properties", this};
};

struct OrientedLayoutConfigObject : json_wrapper::JsonObject {
    using JsonObject::JsonObject;

    json_wrapper::JsonArray<LayoutConfigObject> children{"Children", this};
};

struct TransitionConfigObject : json_wrapper::JsonObject {
    using JsonObject::JsonObject;

    JsonText name{"Name", this};
    json_wrapper::JsonValue<double> duration{"Duration", this};
};

struct SceneConfigObject : OrientedLayoutConfigObject {
    JsonText name{"Name", this};
    JsonText mainLayout{"MainLayout", this};
    TransitionConfigObject transition{"Transition", this};
    OrientedLayoutConfigObject portrait{"Portrait", this};
    OrientedLayoutConfigObject landscape{"Landscape", this};
    SupportOrientationObject orientation{"Orientation", this};
};

struct ViewConfigObject : json_wrapper::JsonObject {
    using JsonObject::JsonObject;

    JsonText mainScene{"MainScene", this};
    json_wrapper::JsonArray<SceneConfigObject> scenes{"Scenes", this};
};

struct CoreConfigurationObject : json_wrapper::JsonObject {
    json_wrapper::JsonArray<AppCfgObject> apps{"Apps", this};
    ViewConfigObject view{"View", this};
};

}  // namespace core
