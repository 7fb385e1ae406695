/*
 * Reads the base message first, then each pod from the same document; an absent pod does not stop
 * those after it.
 */
#include "sportService/sport/FromSportMessage.h"

#include <rapidjson/document.h>

namespace sport_service {

void FromSportMessage::doDeserialize(const rapidjson::Document& document) {
    SportBaseMessage::doDeserialize(document);
    info_.deserialize(document);
    login_.deserialize(document);
    gameState_.deserialize(document);
    networkStatus_.deserialize(document);
    score_.deserialize(document);
}

}  // namespace sport_service
