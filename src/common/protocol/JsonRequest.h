#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/protocol/ISerializable.h"

namespace common {

/// The base of every request to the game server: a JSON body, which `serialize` writes, and whole
/// header lines, which start with the JSON content type.
class JsonRequest : public ISerializable {
public:
    using Headers = std::vector<std::string>;

    JsonRequest();

    bool deserialize(const std::string& /*text*/) override { return false; }

    const Headers& getHeaders() const { return headers_; }
    void setHeaders(Headers headers) { headers_ = std::move(headers); }
    void addHeader(std::string line) { headers_.push_back(std::move(line)); }

    /// Makes the URL from its template. Called only when `hasUrlParameters`.
    virtual bool fillUrl(const std::string& urlTemplate, std::string& url) const;
    virtual bool hasUrlParameters() const { return false; }
    /// While a locking request is in flight, synchronous ones are held back.
    virtual bool isLock() const { return false; }
    virtual bool isSync() const { return false; }
    /// False for a request that the server would carry out again if it came twice.
    virtual bool isRepeatable() const { return true; }
    /// The player's session that the request is made for: none goes out for him after it has ended.
    const std::optional<unsigned>& getPlayerSession() const { return playerSession_; }
    void setPlayerSession(unsigned session) { playerSession_ = session; }

private:
    Headers headers_;
    std::optional<unsigned> playerSession_;
};

/// A request made in a player's name.
class AuthRequest : public JsonRequest {
public:
    /// Appends the player's id and token headers.
    void setAuthData(int playerId, std::string_view playerToken);
};

}  // namespace common
