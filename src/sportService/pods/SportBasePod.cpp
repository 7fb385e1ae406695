/*
 * Moves a pod between its object and its JSON parent. Reading finds the member and lets the
 * derived class decide on presence; writing mirrors that, with the derived class filling in a
 * fresh value.
 */
#include "sportService/pods/SportBasePod.h"

#include "common/json/Json.h"
#include "contract/Assertion.h"

namespace sport_service {

bool SportBasePod::deserialize(const rapidjson::Value& parent) {
    if (name_.empty()) return present_ = DeserializePod(parent);
    const rapidjson::Value* member = common::json::find(parent, name_);
    // Each step runs only if the one before held, so a named pod never reads a value of the wrong
    // type. A missing member is quietly absent, while a wrong type also fails verify.
    return present_ = member && common::verify(member->GetType() == type_) && DeserializePod(*member);
}

bool SportBasePod::serialize(rapidjson::Document& document, rapidjson::Value& parent) const {
    // Leaving a pod out counts as success.
    if (!isNeedSerialize()) return true;
    rapidjson::Value value(type_);
    if (!SerializePod(document, value)) return false;
    if (parent.IsArray()) {
        parent.PushBack(value, document.GetAllocator());
    } else {
        common::json::add(document, parent, name_, std::move(value));
    }
    return true;
}

bool SportBasePod::operator==(const SportBasePod& other) const {
    // Compares only what the base holds; HostLogin's defaulted comparison calls this and then
    // compares its own fields.
    return name_ == other.name_ && type_ == other.type_ && present_ == other.present_;
}

// A pod overrides only the direction in which it travels, so this is reached when an outbound pod
// is read.
bool SportBasePod::DeserializePod(const rapidjson::Value&) {
    common::assertionFailed();
    return false;
}

bool SportBasePod::SerializePod(rapidjson::Document&, rapidjson::Value&) const {
    common::assertionFailed();
    return false;
}

}  // namespace sport_service
