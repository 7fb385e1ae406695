/*
 * Carries a message between JSON text and its fields. The public pair deals with the text and the
 * document, the virtual pair with the fields; an override has to call the base version, or "MsgID"
 * is lost.
 */
#include "sportService/sport/SportBaseMessage.h"

#include "common/json/Json.h"
#include "engine/files/Json.h"

namespace sport_service {

bool SportBaseMessage::deserialize(const std::string& text) {
    rapidjson::Document document;
    // Text that is refused here leaves the fields as they were.
    if (!kivra::parseJson(text, document) || !document.IsObject()) return false;
    doDeserialize(document);
    return true;
}

bool SportBaseMessage::serialize(std::string& text) const {
    rapidjson::Document document(rapidjson::kObjectType);
    doSerialize(document);
    text = common::json::toText(document);
    return true;
}

void SportBaseMessage::doDeserialize(const rapidjson::Document& document) {
    common::json::read(document, "MsgID", msgId_);
}

void SportBaseMessage::doSerialize(rapidjson::Document& document) const {
    if (!msgId_.empty()) common::json::add(document, document, "MsgID", msgId_);
}

}  // namespace sport_service
