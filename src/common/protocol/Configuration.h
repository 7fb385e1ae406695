#pragma once

// Asking the configuration service for one value.

#include <string>
#include <string_view>

#include "common/protocol/JsonEntity.h"
#include "common/protocol/JsonRequest.h"
#include "common/protocol/JsonResponse.h"

namespace common {

/// Which configuration a message is about, and in which version.
class ConfigurationKey {
public:
    const std::string& getIdentity() const { return identity_; }
    void setIdentity(std::string identity) { identity_ = std::move(identity); }
    int getVersion() const { return version_; }
    void setVersion(int version) { version_ = version; }

private:
    std::string identity_;
    int version_ = 0;
};

class ConfigurationRequest : public JsonRequest, public ConfigurationKey {
public:
    /// The pattern with %SKIN_CODE% filled in.
    static std::string formatIdentity(std::string_view pattern, std::string_view skinCode);

    bool serialize(std::string& text) const override;
};

/// A configuration that is a text.
class ConfigurationValue : public JsonEntity {
public:
    bool deserialize(const rapidjson::Value& value) override;

    const std::string& getValue() const { return value_; }
    void setValue(std::string value) { value_ = std::move(value); }

private:
    std::string value_;
};

/// The part of an answer that does not depend on the type of its value.
class ConfigurationResponseBase : public JsonResponse, public ConfigurationKey {
public:
    static constexpr int kNoVersion = -1;

    ConfigurationResponseBase() { setVersion(kNoVersion); }

    /// Of several entries the last one wins.
    bool deserialize(const std::string& text) override;

private:
    virtual JsonEntity& entity() = 0;
};

template <class Value>
class ConfigurationResponse : public ConfigurationResponseBase {
public:
    const Value& getValue() const { return value_; }

private:
    JsonEntity& entity() override { return value_; }

    Value value_;
};

using ConfigurationResponseString = ConfigurationResponse<ConfigurationValue>;

}  // namespace common
