#pragma once

#include "bj_app/ui/ViewControllerImpl.h"
#include "perfect_blackjack_app/ChipType.h"

namespace perfect_blackjack_app {

/// Adds the two pair bets to the table. Both stacks belong to the first hand's chips.
class ViewControllerImpl : public bj_app::ViewControllerImpl {
public:
    using bj_app::ViewControllerImpl::ViewControllerImpl;

    /// The kind of pair that a side bet has won with, told by its odds; plain when it has not.
    static bj_app::HandValueType getHandValueType(const bj_app::SideStake& result);

    void MovePlayersSideStake(const bj_app::SideStake& result) override;
    void MoveDealersSideStake(const bj_app::SideStake& result) override;

    /// Each is false when the chip would take the bet past the table's limit for side bets.
    bool Deal_AddPlayersSideChip(int value, ChipButton chip);
    bool Deal_AddDealersSideChip(int value, ChipButton chip);
    void Deal_RemoveChip(ChipButton chip, ChipType type);
    /// Clears all three bets.
    void Deal_ClearChips(ChipButton chip);

protected:
    /// Also the pair bets' stacks.
    bool createChips() override;
    bj_app::DealWidget* createDealWidget() override;
    bool CanRebet() const override;
    bool Can2xBet() const override;
    void ResetView() override;
    void ClearGame(bool clearStake, bool animated) override;
    void moveFinalChips() override;
    void setStartChips(int index, const bj_app::GameHand& hand, const bj_app::StartGameData& data) override;
    void SplitChips(int index, const bj_app::GameHand& hand) override;
    void showPlayerHandValue(const bj_app::HandValue& value) override;
    void showDealerHandValue() override;

private:
    bj_app::ChipsAnimationNode& sideChips() const { return chips(0); }
    bool isWithinSideLimit(bj_app::Money stake) const;
    bool areSideStakesWithinLimit(int factor) const;
    void setSplitOffsets(bool isSplit);
    void UpdatePlayerHandValue(const bj_app::SideStake& result);
    void UpdateDealersHandValue(const bj_app::SideStake& result);
    void showHandValueWithDelay(const bj_app::HandValue& value);
    /// Holds the queue for long enough to read a pair's name.
    void lingerOnPair();
};

}  // namespace perfect_blackjack_app
