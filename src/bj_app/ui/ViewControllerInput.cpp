// Asking the player, and passing the answers on.

#include "bj_app/AppModelImpl.h"
#include "bj_app/ui/ViewControllerImpl.h"
#include "bj_app/ui/table/BGLayer.h"
#include "bj_app/ui/table/CardsAnimationNode.h"
#include "bj_app/ui/widgets/DealWidget.h"
#include "bj_app/ui/widgets/DecisionWidget.h"
#include "bj_app/ui/widgets/InsuranceWidget.h"
#include "bj_app/ui/widgets/NewStakeWidget.h"
#include "bj_app/ui/widgets/StakeWidget.h"

namespace bj_app {

// Betting

void ViewControllerImpl::SetLimits(const GameLimits& limits) {
    // The stacks and the betting panel get the same list, so a chip that is offered can also be
    // drawn.
    setChipValues(limits.getChipsValues());
    dealWidget_->setChips(limits.getChipsValues(), limits.getDefaultChipIndex());
}

void ViewControllerImpl::StartDeal(int minStake, int maxStake, bool animated) {
    // Must come before the flag is raised, because ClearGame lowers it. The flag then holds at
    // once, though the panel still waits in the queue.
    ClearGame(true, true);
    userActionsAvailable_ = true;
    PushToQueue([=, this] {
        dealWidget_->setLimits(minStake, maxStake);
        dealWidget_->show();
        dealWidget_->showWithAnimation(animated);
        background_->showDealBG();
        chipLayer_->showDealBG();
    });
}

bool ViewControllerImpl::Deal_AddChip(int value, int chipOffset) {
    // A stake exactly at the limit is allowed: with a maximum of 100 and 90 bet, a 10 is taken and
    // a 25 is refused with nothing changed.
    if (model_.getDealStake() + value > model_.getLimits().getMaxStake()) return false;
    placeChip(value, chipOffset, ChipPos::Stake);
    return true;
}

void ViewControllerImpl::placeChip(int value, int chipOffset, ChipPos pos) {
    // The model is raised at once and not in a step, so the limit check for the next tap already
    // counts this chip.
    setStakeAt(pos, getStakeAt(pos) + value);
    chips(0).addChips(value, ChipAction::Betting, pos, getChipPosition(chipOffset));
    model_.publishInfoData();
}

void ViewControllerImpl::takeBackChip(int chipOffset, ChipPos pos) {
    // Queued, so that a chip still in flight lands before it is taken back.
    PushToQueue([=, this] {
        chips(0).undoChip(getChipPosition(chipOffset), pos);
        chips(0).stack(pos).removeChip();
        // The stake is read back from the stack, so this must follow removeChip.
        setStakeAt(pos, chips(0).getChips(pos));
        dealWidget_->onChipRemoved();
        model_.publishInfoData();
    });
}

void ViewControllerImpl::takeBackStakes(int chipOffset, std::vector<ChipPos> places) {
    PushToQueue([=, this] {
        for (const ChipPos pos : places) {
            chips(0).clearChips(getChipPosition(chipOffset), pos);
            chips(0).setChips(0, pos);
            setStakeAt(pos, 0);
        }
        dealWidget_->onChipRemoved();
        model_.publishInfoData();
    });
}

Money ViewControllerImpl::getStakeAt(ChipPos pos) const {
    if (pos == ChipPos::PlayersPair) return model_.getPlayersPairStake();
    return pos == ChipPos::DealersPair ? model_.getDealersPairStake() : model_.getDealStake();
}

void ViewControllerImpl::setStakeAt(ChipPos pos, Money stake) {
    if (pos == ChipPos::PlayersPair) return model_.setPlayersPairStake(stake);
    pos == ChipPos::DealersPair ? model_.setDealersPairStake(stake) : model_.setDealStake(stake);
}

void ViewControllerImpl::OnDeal() {
    // An undo or a clear that still waits for a chip to land must come first, or that chip would be bet.
    if (hasWaitingSteps()) {
        dealWidget_->enableView(false);
        // The panel stays disabled while the deal waits, and is enabled again only if the
        // controller turns the deal down.
        return PushToQueue([this] { dealWidget_->enableView(!controller_->OnDeal()); });
    }
    if (controller_->OnDeal()) dealWidget_->enableView(false);
}

void ViewControllerImpl::onMinLimitRestriction() {
    dealWidget_->highlightMinStake();
}

void ViewControllerImpl::onMaxLimitRestriction() {
    dealWidget_->highlightMaxStake();
}

// Decisions

void ViewControllerImpl::ShowActions(const std::vector<ActionType>& actions) {
    const Offer offer(actions);
    // An offer with nothing to ask is dropped before the flag is raised, so the table does not
    // claim to await an answer.
    if (!common::verify(offer.hasDecision() || offer.insuranceQuestion)) return;
    userActionsAvailable_ = true;
    PushToQueue([this, offer] {
        offer.hasDecision() ? ShowDecisionWidget(offer) : insuranceWidget_->show(offer.evenMoney);
    });
}

void ViewControllerImpl::ShowDecisionWidget(const Offer& offer) {
    // Measured from the base position each time, so shifts do not add up. For hand 0 and a panel
    // 400 wide, a relative frame of 640 does not turn and gives -112, the closest that keeps the
    // margin; one of 1008 turns by 200 and gives -180, right over the hand.
    const float toHand =
        facedHand_ == kAllHands ? 0 : overHandInPlay(facedHand_, decisionWidget_->getPanelWidth());
    decisionWidget_->setPosition(decisionBasePosition_ + kivra::Vec2{toHand, 0});
    decisionWidget_->show(offer.doubleDown, offer.split, offer.hit, offer.stand);
    setChipsLabelActive(false);
}

void ViewControllerImpl::HideActions() {
    // Hides at once and not as a step, so the panels go even while an animation holds the queue.
    insuranceWidget_->hide();
    decisionWidget_->hide();
}

void ViewControllerImpl::decide(ActionType action) {
    // When the controller refuses the action, the buttons stay enabled for another try.
    if (!controller_->OnAction(action)) return;
    decisionWidget_->enableView(false);
    setChipsLabelActive(true);
}

void ViewControllerImpl::answerInsurance(ActionType action) {
    if (controller_->OnAction(action)) insuranceWidget_->enableView(false);
}

void ViewControllerImpl::setChipsLabelActive(bool active) {
    for (ChipsAnimationNode* stacks : chips_) stacks->setLabelActive(active);
}

// After the result

void ViewControllerImpl::OnError(common::ErrorType, const common::ErrorState&) {
    // Only a finished round has result buttons to bring back; an error at any other time changes
    // nothing here.
    if (!model_.getHands().empty() && model_.isGameFinished()) setGameResultControlsVisible(true);
}

void ViewControllerImpl::setGameResultControlsVisible(bool visible) {
    if (!visible) {
        return PushToQueue([this] {
            stakeWidget_->hide();
            newStakeWidget_->hide();
        });
    }
    userActionsAvailable_ = true;
    // The hands are copied now, so the colours match this result even if the model moves on before
    // the step runs.
    PushToQueue([this, hands = shownHands()] {
        newStakeWidget_->setPosition(newStakePosition(hands.size() > 1));
        stakeWidget_->show();
        newStakeWidget_->show();
        for (int index = 0; index < std::ssize(hands); ++index) {
            if (auto* row = findRow(index)) row->setHandValueColorByStatus(hands[index].status);
        }
    });
}

bool ViewControllerImpl::CanRebet() const {
    return model_.getDealStake() <= model_.getLimits().getMaxStake();
}

bool ViewControllerImpl::Can2xBet() const {
    // With a maximum of 100, a stake of 50 may be doubled and one of 60 may not.
    return 2 * model_.getDealStake() <= model_.getLimits().getMaxStake();
}

void ViewControllerImpl::Stake_Rebet() {
    leaveResult([this] { return CanRebet() && controller_->OnRebet(); });
}

void ViewControllerImpl::Stake_2xbet() {
    leaveResult([this] { return Can2xBet() && controller_->On2xbet(); });
}

void ViewControllerImpl::OnNewStake() {
    leaveResult([] { return false; });
}

void ViewControllerImpl::leaveResult(const std::function<bool()>& dealAgain) {
    // Hidden directly as well, since the hiding that ClearGame queues may have to wait.
    stakeWidget_->hide();
    newStakeWidget_->hide();
    // Must precede the call to the controller: it copies the finished hands for the settlement,
    // and its steps have to stand in the queue ahead of those of a new deal.
    ClearGame(true, true);
    // A stake over the limit ends the check early, so no deal is requested and betting opens
    // instead.
    if (!dealAgain()) controller_->OnNewStake();
    model_.publishInfoData();
}

}  // namespace bj_app
