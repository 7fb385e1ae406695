// What a table tells about itself: its limits when it is joined, its rules in the configuration.
#pragma once

#include "slidergame_app/table/LimitsState.h"

namespace bj_app {

class LimitsState : public slidergame_app::LimitsState {
public:
    /// A "MinBet" below 2 is read as 2, so that half of any stake can be insured.
    bool deserialize(const rapidjson::Value& value) override;
};

class GameLogic : public common::JsonEntity {
public:
    bool deserialize(const rapidjson::Value& value) override;

    /// Whether the configuration held any rules.
    bool getInitialized() const { return initialized_; }
    void setInitialized(bool initialized) { initialized_ = initialized; }
    /// Whether the dealer looks at the hole card for a blackjack.
    bool getPeeksBJ() const { return peeksBJ_; }
    void setPeeksBJ(bool peeks) { peeksBJ_ = peeks; }
    int getDecksCount() const { return decksCount_; }
    void setDecksCount(int count) { decksCount_ = count; }

private:
    bool initialized_ = false;
    bool peeksBJ_ = false;
    int decksCount_ = 0;
};

}  // namespace bj_app
