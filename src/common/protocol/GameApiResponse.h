#pragma once

#include <cstdint>
#include <string>

#include "common/protocol/JsonEntity.h"
#include "common/protocol/JsonResponse.h"
#include "common/protocol/RegulationData.h"

namespace common {

/// The ids under which the operator's partner knows a session.
class ProviderData : public JsonEntity {
public:
    bool deserialize(const rapidjson::Value& value) override;

    const std::string& getPartnerSessionId() const { return partnerSessionId_; }
    void setPartnerSessionId(std::string id) { partnerSessionId_ = std::move(id); }
    const std::string& getParticipationId() const { return participationId_; }
    void setParticipationId(std::string id) { participationId_ = std::move(id); }

private:
    std::string partnerSessionId_;
    std::string participationId_;
};

/// The envelope of every game answer. The game's own answer travels inside it as JSON text, in
/// "GameResponce"; an error there makes the whole answer a game error.
class GameApiResponse : public JsonResponse {
public:
    bool serialize(std::string& /*text*/) const override { return true; }
    /// Reads the envelope even when it reports an error.
    bool deserializeResponse(const rapidjson::Value& root) override;

    /// In the currency's minor unit; 0 unless the answer held one, whole and not below 0.
    std::int64_t getBalance() const { return balance_; }
    void setBalance(std::int64_t balance) {
        balance_ = balance;
        hasBalance_ = true;
    }
    /// Whether the answer held a balance that a wallet can hold. Only then has the balance been told.
    bool hasBalance() const { return hasBalance_; }
    /// Which kind of answer this is. It is never read from the wire.
    virtual int getCode() const { return code_; }
    void setCode(int code) { code_ = code; }
    const std::string& getProviderGameId() const { return providerGameId_; }
    void setProviderGameId(std::string id) { providerGameId_ = std::move(id); }
    int getGameId() const { return gameId_; }
    void setGameId(int id) { gameId_ = id; }
    const ProviderData& getProviderData() const { return providerData_; }
    void setProviderData(ProviderData data) { providerData_ = std::move(data); }
    const RegulationData& getStatusInfoData() const { return statusInfoData_; }
    void setStatusInfoData(RegulationData data) { statusInfoData_ = std::move(data); }

private:
    void readProviderData(const rapidjson::Value& root);
    void readStatusInfo(const rapidjson::Value& root);
    bool readGameError(const rapidjson::Value& root);

    std::int64_t balance_ = 0;
    bool hasBalance_ = false;
    int code_ = 0;
    std::string providerGameId_;
    int gameId_ = 0;
    ProviderData providerData_;
    RegulationData statusInfoData_;
};

}  // namespace common
