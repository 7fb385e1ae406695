#pragma once

// The members of a message to the host. A pod with nothing to say is left out of the message.

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "sportService/SportTypes.h"
#include "sportService/pods/SportBasePod.h"

namespace sport_service {

using TextMap = std::map<std::string, std::string>;
using IntegerMap = std::map<std::string, int>;

/// The verdict on a host message, or an error that a game reports.
class SportError : public SportBasePod {
public:
    SportError() : SportBasePod("Error", rapidjson::kObjectType) {}
    SportError(SportErrorType code, std::string description);

    SportErrorType getCode() const { return code_; }
    void setCode(SportErrorType value) { code_ = value; }
    const std::string& getDescription() const { return description_; }
    void setDescription(std::string value) { description_ = std::move(value); }
    void set(SportErrorType code, std::string description);

private:
    bool SerializePod(rapidjson::Document& document, rapidjson::Value& value) const override;
    bool isNeedSerialize() const override { return code_ != SportErrorType::None; }

    SportErrorType code_ = SportErrorType::None;
    std::string description_;
};

/// The arguments of a host action.
class ActionParams : public SportBasePod {
public:
    ActionParams() : SportBasePod("Params", rapidjson::kObjectType) {}

    const TextMap& getData() const { return data_; }
    void setData(TextMap value) { data_ = std::move(value); }

private:
    bool SerializePod(rapidjson::Document& document, rapidjson::Value& value) const override;
    bool isNeedSerialize() const override { return !data_.empty(); }

    TextMap data_;
};

/// One thing that the host is asked to do; an element of a PodsArray.
class HostAction : public SportBasePod {
public:
    HostAction() : SportBasePod("", rapidjson::kObjectType) {}

    HostActionType getAction() const { return action_; }
    void setAction(HostActionType value) { action_ = value; }
    ActionParams getParams() const { return params_; }
    void setParams(ActionParams value) { params_ = std::move(value); }

private:
    bool SerializePod(rapidjson::Document& document, rapidjson::Value& value) const override;
    bool isNeedSerialize() const override { return action_ != HostActionType::None; }

    HostActionType action_ = HostActionType::None;
    ActionParams params_;
};

/// The actions of one message, in order.
class PodsArray : public SportBasePod {
public:
    PodsArray() : SportBasePod("RequestHostAction", rapidjson::kArrayType) {}

    void add(HostAction action) { pods_.push_back(std::move(action)); }
    const std::vector<HostAction>& getPods() const { return pods_; }

private:
    bool SerializePod(rapidjson::Document& document, rapidjson::Value& value) const override;
    bool isNeedSerialize() const override { return !pods_.empty(); }

    std::vector<HostAction> pods_;
};

/// The details of a tracker record.
class TrackerData : public SportBasePod {
public:
    TrackerData() : SportBasePod("Extras", rapidjson::kObjectType) {}

    const TextMap& getData() const { return data_; }
    void setData(TextMap value) { data_ = std::move(value); }
    const IntegerMap& getIntData() const { return intData_; }
    void setIntData(IntegerMap value) { intData_ = std::move(value); }

    /// Keeps the value that the name already has.
    void addData(const std::string& name, int value) { intData_.emplace(name, value); }

private:
    bool SerializePod(rapidjson::Document& document, rapidjson::Value& value) const override;
    bool isNeedSerialize() const override { return !data_.empty() || !intData_.empty(); }

    TextMap data_;
    IntegerMap intData_;
};

/// One record for the host's analytics.
class TrackerEvent : public SportBasePod {
public:
    TrackerEvent() : SportBasePod("Tracker", rapidjson::kObjectType) {}

    TrackerMsgType getType() const { return type_; }
    void setType(TrackerMsgType value) { type_ = value; }
    const std::string& getName() const { return name_; }
    void setName(std::string value) { name_ = std::move(value); }
    const TrackerData& getData() const { return data_; }
    void setData(TrackerData value) { data_ = std::move(value); }

private:
    bool SerializePod(rapidjson::Document& document, rapidjson::Value& value) const override;
    bool isNeedSerialize() const override { return type_ != TrackerMsgType::None; }

    TrackerMsgType type_ = TrackerMsgType::None;
    std::string name_;
    TrackerData data_;
};

}  // namespace sport_service
