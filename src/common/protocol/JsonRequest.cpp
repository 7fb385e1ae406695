/*
 * Supplies the default content type header, the unchanged template as URL, and the headers that
 * name a player.
 */
#include "common/protocol/JsonRequest.h"

#include "common/model/SharedNames.h"

namespace common {

JsonRequest::JsonRequest() : headers_{http_headers::kContentTypeJson} {}

bool JsonRequest::fillUrl(const std::string& urlTemplate, std::string& url) const {
    url = urlTemplate;
    return true;
}

// Appends without replacing, so a second call leaves both pairs of headers in the list.
void AuthRequest::setAuthData(int playerId, std::string_view playerToken) {
    addHeader(http_headers::kPlayerId + std::to_string(playerId));
    addHeader(http_headers::kPlayerToken + std::string(playerToken));
}

}  // namespace common
