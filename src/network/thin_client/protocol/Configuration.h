// Asking the configuration service for several values at once.

#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/protocol/JsonRequest.h"
#include "common/protocol/JsonResponse.h"

namespace thin_client {

class ConfigurationRequest : public common::JsonRequest {
public:
    ConfigurationRequest() = default;
    explicit ConfigurationRequest(std::vector<std::string> keys) : keys_(std::move(keys)) {}

    void addKey(std::string key) { keys_.push_back(std::move(key)); }
    bool serialize(std::string& text) const override;

private:
    std::vector<std::string> keys_;
};

class ConfigurationResponse : public common::JsonResponse {
public:
    bool deserialize(const std::string& text) override;

    /// The first value filed under the key, whose case does not matter; null when there is none. It may be
    /// of any JSON type, and lives as long as the response.
    const rapidjson::Value* getConfig(std::string_view key) const;
    /// The same, but null unless the value is an object.
    const rapidjson::Value* getConfigObject(std::string_view key) const;

private:
    std::shared_ptr<const rapidjson::Document> document_;
};

}  // namespace thin_client
