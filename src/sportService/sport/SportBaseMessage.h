#pragma once

#include <rapidjson/fwd.h>

#include <string>
#include <utility>

#include "common/protocol/ISerializable.h"
#include "contract/IData.h"

namespace sport_service {

/// One JSON object on its way between the host and the library, and the same on the data bus.
class SportBaseMessage : public common::ISerializable, public core::IData {
public:
    /// False unless the text is a JSON object.
    bool deserialize(const std::string& text) override;
    bool serialize(std::string& text) const override;

    /// The host numbers its messages, and each acknowledgement repeats the number. Empty in all others.
    const std::string& getMsgId() const { return msgId_; }
    void setMsgId(std::string id) { msgId_ = std::move(id); }

protected:
    virtual void doDeserialize(const rapidjson::Document& document);
    virtual void doSerialize(rapidjson::Document& document) const;

private:
    std::string msgId_;
};

}  // namespace sport_service
