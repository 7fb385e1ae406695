// Joining a table, playing at it and leaving it. A game derives its own messages from these.

#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "common/protocol/GameApiResponse.h"
#include "common/protocol/JsonRequest.h"

namespace thin_client {

/// It waits for any leave in flight, so that the server sees the two in order.
class JoinRequest : public common::AuthRequest {
public:
    JoinRequest() = default;
    JoinRequest(int playerId, std::string_view playerToken) { setAuthData(playerId, playerToken); }

    bool deserialize(const std::string& text) override;
    bool serialize(std::string& text) const override;
    bool isSync() const override { return true; }

    std::int64_t getPlayChips() const { return playChips_; }
    void setPlayChips(std::int64_t value) { playChips_ = value; }
    bool getProvideSummary() const { return provideSummary_; }
    void setProvideSummary(bool value) { provideSummary_ = value; }
    const std::string& getProviderData() const { return providerData_; }
    void setProviderData(std::string value) { providerData_ = std::move(value); }
    bool getLeaveTable() const { return leaveTable_; }
    void setLeaveTable(bool value) { leaveTable_ = value; }

private:
    std::int64_t playChips_ = 0;
    bool provideSummary_ = false;
    std::string providerData_;
    bool leaveTable_ = false;
};

class JoinResponse : public common::GameApiResponse {
public:
    /// Whether the answer brings back a round that was interrupted.
    virtual bool hasDisconnectionData() const { return false; }
};

/// The envelope of a game's message. The game's `serialize` makes the body and calls `serializeRequest`.
class GameRequest : public common::AuthRequest {
public:
    bool deserialize(const std::string&) override { return true; }

    /// Moves `body`, which belongs to `document`, into the envelope and writes that. False when either is
    /// null.
    bool serializeRequest(rapidjson::Document& document, rapidjson::Value& body, std::string& text) const;

    int getCode() const { return code_; }
    void setCode(int value) { code_ = value; }
    bool getWatchMode() const { return watchMode_; }
    void setWatchMode(bool value) { watchMode_ = value; }

private:
    int code_ = 0;
    bool watchMode_ = false;
};

class GameResponse : public common::GameApiResponse {
public:
    /// Parses the game's own answer out of the envelope. False when there is none, or it is not JSON.
    static bool getGameResponse(const rapidjson::Value& answer, rapidjson::Document& gameAnswer);
};

class JackpotRequest : public GameRequest {
public:
    bool serialize(std::string& text) const override;
    bool hasUrlParameters() const override { return true; }
    bool fillUrl(const std::string& urlTemplate, std::string& url) const override;

    const std::string& getCurrency() const { return currency_; }
    void setCurrency(std::string value) { currency_ = std::move(value); }
    int getProviderId() const { return providerId_; }
    void setProviderId(int value) { providerId_ = value; }

private:
    std::string currency_;
    int providerId_ = 0;
};

/// It reaches the server even when the game disconnects right after sending it.
class LeaveRequest : public common::AuthRequest {
public:
    bool deserialize(const std::string& text) override;
    bool serialize(std::string& text) const override;
    bool isLock() const override { return true; }
};

}  // namespace thin_client
