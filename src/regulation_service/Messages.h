#pragma once

// What the regulation service and the game server say to each other.

#include <string>

#include "common/json/JsonValue.h"
#include "common/protocol/JsonMessages.h"

namespace regulation_service {

struct FeatureActionObj : json_wrapper::JsonObject {
    json_wrapper::JsonValue<int> featureId{"FeatureId", this};
    json_wrapper::JsonValue<int> actionId{"ActionId", this};
};

/// Reports the player's choices, in the order made.
struct FeatureStatusRequest : common::JsonRequestArray<FeatureActionObj> {};

struct FeatureStatusResponse : common::JsonResponseObject {};

/// The poll. Its body is "{}".
struct CheckFeatureStatusRequest : common::JsonRequestObject {
    CheckFeatureStatusRequest() { setIsNull(false); }
};

struct ActionInfoObj : json_wrapper::JsonObject {
    json_wrapper::JsonValue<int> action{"Action", this};
    json_wrapper::JsonValue<std::string> text{"Text", this};
};

/// The server has settled a feature by itself, with the given action.
struct UpdateObj : json_wrapper::JsonObject {
    UpdateObj() = default;
    UpdateObj(const UpdateObj& other) : UpdateObj() { *this = other; }
    UpdateObj& operator=(const UpdateObj&) = default;

    json_wrapper::JsonValue<int> featureId{"FeatureId", this};
    json_wrapper::JsonValue<int> actionId{"ActionId", this};
    json_wrapper::JsonValue<std::string> skinCode{"SkinCode", this};
    json_wrapper::JsonValue<std::string> gameTypeId{"GameTypeId", this};
    json_wrapper::JsonValue<std::string> message{"Message", this};
    json_wrapper::JsonArray<ActionInfoObj> actionInfos{"ActionInfos", this};
};

struct CheckFeatureStatusResponse : common::JsonResponseObject {
    json_wrapper::JsonArray<UpdateObj> updates{"Updates", this};
    json_wrapper::JsonValue<std::string> providerData{"ProviderData", this};
};

}  // namespace regulation_service
