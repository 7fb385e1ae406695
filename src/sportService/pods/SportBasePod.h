#pragma once

#include <rapidjson/fwd.h>

#include <string_view>

#include "common/protocol/JsonEntity.h"

namespace sport_service {

/// One named member of a host message. A pod knows its name and the JSON type that the member must have;
/// an inbound one reads itself out of its parent, an outbound one adds itself to it.
class SportBasePod : public common::JsonEntity {
public:
    /// Returns whether the pod is now present. A member of another JSON type is absent.
    bool deserialize(const rapidjson::Value& parent) override;
    /// Appends to a parent that is an array, and adds a member to any other.
    bool serialize(rapidjson::Document& document, rapidjson::Value& parent) const override;

    bool isPresent() const { return present_; }
    void setPresent(bool present) { present_ = present; }

    bool operator==(const SportBasePod& other) const;

protected:
    /// `name` is a literal, empty for an element of an array.
    SportBasePod(std::string_view name, rapidjson::Type type) : name_(name), type_(type) {}

    /// Reads the pod's own value, and says whether that makes it present.
    virtual bool DeserializePod(const rapidjson::Value& value);
    /// Fills in the pod's own value, which starts empty.
    virtual bool SerializePod(rapidjson::Document& document, rapidjson::Value& value) const;
    virtual bool isNeedSerialize() const { return true; }

private:
    std::string_view name_;
    rapidjson::Type type_;
    bool present_ = false;
};

}  // namespace sport_service
