#pragma once

#include <string>
#include <vector>

#include "common/protocol/JsonEntity.h"

namespace common {

/// The regulation features that an answer starts, in the server's order.
struct RegulationData {
    /// A choice that a feature offers the player.
    struct Action {
        int id = 0;
        std::string text;
        /// An integer id and a text that is not empty were given. Only such an action is offered: one that
        /// lacks either, or has it in another type, is read with what it has and never shown or reported.
        bool offered = false;
    };

    struct RegulationInfo {
        int featureId = 0;
        std::string featureMessage;
        std::vector<Action> actions;
        /// The server has settled the feature by itself. Never set in a game answer.
        bool canceled = false;
    };

    std::vector<RegulationInfo> infos;
};

/// Reads one element of "Actions".
class ActionInfo : public JsonEntity {
public:
    bool deserialize(const rapidjson::Value& value) override;

    const RegulationData::Action& getAction() const { return action_; }
    void setAction(RegulationData::Action action) { action_ = std::move(action); }

private:
    RegulationData::Action action_;
};

/// Reads one element of "StatusInfo".
class StatusInfo : public JsonEntity {
public:
    bool deserialize(const rapidjson::Value& value) override;

    const RegulationData::RegulationInfo& getStatusInfo() const { return info_; }
    void setStatusInfo(RegulationData::RegulationInfo info) { info_ = std::move(info); }

private:
    RegulationData::RegulationInfo info_;
};

}  // namespace common
