#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "contract/LobbyMessages.h"

namespace common {
class NodeBinder;
}

namespace kivra::ui {
class Text;
}

namespace slider_lobby {

/// The bar's small print: the bet, the balance, the session's ids and the link to responsible gaming.
class InfoLabels {
public:
    void findNodes(common::NodeBinder& nodes);
    /// Once every node is found.
    void prepare();

    void show(const GameInfoData& info);
    /// Forgets the values, but not the game mode.
    void clear();
    /// Writes every label again, in the language that is loaded.
    void write();
    /// Moves the values to the left of where the layout has them, and the link to the right, so that on a
    /// wide screen each keeps to its edge.
    void shift(float valuesBy, float linkBy);

private:
    enum Label { TotalBet, Id, FunBalance, User, Bankroll, Transaction, Aams, ResponsibleGaming, LabelCount };

    std::string caption(Label label);
    void writeAmount(Label label, std::int64_t amount, bool withCurrency);
    void writeId(Label label, const std::string& id);
    void showLabelsOfMode();

    std::array<kivra::ui::Text*, LabelCount> labels_{};
    float designedValuesX_ = 0;
    float designedLinkX_ = 0;
    GameInfoData info_;
};

}  // namespace slider_lobby
