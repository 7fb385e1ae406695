#pragma once

#include <array>
#include <set>
#include <span>

#include "common/nodes/NodeBinder.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "roulette_app/Bets.h"
#include "roulette_app/protocol/GameLogic.h"

namespace euro_roulette_app {

using roulette_app::Bets;

/// The colours of the result panel's numbers.
inline constexpr kivra::Color kRedCell{231, 40, 36};
inline constexpr kivra::Color kBlackCell{3, 3, 3};
inline constexpr kivra::Color kGreenCell{34, 88, 35};

struct OutsideBet;

/// What the player has bet on, in three lists: the simple chances, every number under an inside bet, and the
/// dozens, halves and columns. Each cell is named after its bet.
class PickLists {
public:
    void bind(common::NodeBinder& nodes);

    void setCurrentBets(const Bets& bets, const roulette_app::BetLayout& layout,
                        const roulette_app::NumberColours& colours);
    /// Frames the cell of that name, if there is one.
    void highlight(const std::string& betName);
    void setTouchEnabled(bool enabled);
    /// Empties the lists and hides them.
    void reset();

private:
    using ListView = kivra::ui::ListView;
    using Layout = kivra::ui::Layout;

    void setLeftCells(const Bets& bets);
    void setRightCells(const Bets& bets);
    void setMiddleCells(const std::set<int>& numbers, const roulette_app::NumberColours& colours);
    void addSmallCells(ListView& list, std::span<const OutsideBet> offered, const Bets& bets);
    /// The last row, or a new one when that is full.
    ListView& rowWithRoom();
    std::array<ListView*, 3> lists() const { return {left_, centre_, right_}; }

    ListView* left_ = nullptr;
    ListView* centre_ = nullptr;
    ListView* right_ = nullptr;
    ListView* rowTemplate_ = nullptr;
    Layout* smallCellTemplate_ = nullptr;
    Layout* miniCellTemplate_ = nullptr;
};

}  // namespace euro_roulette_app
