#pragma once

#include <map>
#include <optional>

#include "roulette_app/Bets.h"
#include "roulette_app/table/ChipsStackLayer.h"
#include "roulette_app/widgets/SceneWidget.h"

namespace roulette_app {

/// The chips that lie on the table: one stack for each bet, and the order in which they were dealt.
class TableBetsWidget : public SceneWidget {
public:
    struct DealtChip {
        std::string betName;
        Money value;
    };

    /// Each child of `cells` is where the bet of its name lies.
    explicit TableBetsWidget(const kivra::Node& cells) : cells_(cells) {}

    const std::vector<int>& getChipsValues() const { return chipsValues_; }
    void setChipsValues(std::vector<int> values) { chipsValues_ = std::move(values); }
    /// Also gives the values their pictures. An empty list changes nothing.
    void setStakesValues(const std::vector<int>& values);

    /// (0, 0) for a bet that has no cell.
    kivra::Vec2 positionOf(const std::string& betName) const;
    Bets getCurrentBets() const;

    /// The chip counts at once, but shows only after `updateAddedBet`.
    void addBet(const std::string& betName, Money value);
    /// Makes it the chip that an undo takes off next.
    void updateBetsAddingSequence(DealtChip chip) { dealt_.push_back(std::move(chip)); }
    void updateAddedBet(const std::string& betName) { getChipLayer(betName).update(); }
    /// Takes the last chip off, if one was dealt.
    std::optional<DealtChip> undoBets();
    /// Sets the stacks of these bets to their amounts.
    void updateBets(const Bets& bets);
    void removeBet(const std::string& betName);
    void clearBets();

private:
    void findNodes(NodeBinder&) override {}
    /// The z order of a bet's stack.
    int levelOf(const std::string& betName) const;
    ChipsStackLayer& getChipLayer(const std::string& betName);

    const kivra::Node& cells_;
    std::vector<int> chipsValues_;
    std::map<std::string, ChipsStackLayer*> stacks_;
    std::vector<DealtChip> dealt_;
};

}  // namespace roulette_app
