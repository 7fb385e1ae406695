// The blackjack scene. It builds the table, plays the game controller's commands as steps of its UI queue,
// and turns the widgets' taps into calls on the controller.
//
// The model moves on while steps wait, so a step that shows a hand takes a copy of it along. The class is
// written in three files: the scene, the player's input, and the course of a round.
#pragma once

#include <array>

#include "bj_app/game/IGameController.h"
#include "bj_app/game/IViewControllerGame.h"
#include "bj_app/ui/TableStage.h"
#include "bj_app/ui/table/ChipsAnimationNode.h"
#include "contract/Subscription.h"

namespace slider_lobby {
class ViewParams;
}

namespace bj_app {

class AppModelImpl;
class BGLayer;
class CardsAnimationNode;
class DealWidget;
class DecisionWidget;
class InsuranceWidget;
class NewStakeWidget;
class StakeWidget;
class TooltipWidget;

class ViewControllerImpl : public IViewControllerGame, public TableStage {
public:
    ViewControllerImpl(AppModelImpl& model, const common::IResourceLoader& loader);
    ~ViewControllerImpl() override;

    // For the app and the model

    void setGameController(IGameControllerView* controller) { controller_ = controller; }
    /// Builds the scene for the frame size. Null when a resource is missing; nothing else may be called then.
    kivra::Node* createScene(core::ICore& core);
    kivra::Node* getRootNode() const { return root_; }
    void updateFrameSize(kivra::Size size);
    void setScoreboardHeight(int height);
    /// Whether the table offers the player something to do, or is about to.
    bool isUserActionsAvailable() const { return userActionsAvailable_; }
    void onMinLimitRestriction();
    void onMaxLimitRestriction();
    /// Another game may have used the same names for frames and armatures of its own.
    void ResetSpriteFrameCache() const;

    // For the game controller

    void SetLimits(const GameLimits& limits) override;
    void StartDeal(int minStake, int maxStake, bool animated) override;
    void StartGame(const StartGameData& data) override;
    void Reset() override;
    void ShowActions(const std::vector<ActionType>& actions) override;
    void ShowGameResult() override;
    void ShowDealerCard(const Card& card, int value, bool afterPeek) override;
    void HitPlayerCard(int hand, const Card& card, const HandValue& value) override;
    void HitDealerCards(const std::vector<Card>& cards) override;
    void TiltDealerCard() override;
    void Split(const std::vector<GameHand>& hands) override;
    void UpdateHandStake(int hand, Money stake) override;
    void UpdateHandValue() override;
    void SetHandInsurance(int hand, Money amount) override;
    void SwitchHand(int hand) override;
    void OnError(common::ErrorType type, const common::ErrorState& error) override;
    void OnFinishRound() override { setGameResultControlsVisible(true); }
    void HandleGameState(GameState::EState state) override;
    void onLanguageChanged() override;
    void moveInsuranceBet() override { moveInsuranceChips(); }
    void HideActions() override;
    void EnableUserActions(bool enable) override;
    void ShowGameSessionsToolTip() override;
    void HideGameSessionsToolTip() override;
    void SetDecksCount(int count) override;

    // For the widgets. A chip offset counts from the betting panel's middle chip.

    AppModelImpl& model() const { return model_; }
    /// False when the chip would take the stake past the table's limit.
    bool Deal_AddChip(int value, int chipOffset);
    void Deal_RemoveChip(int chipOffset) { takeBackChip(chipOffset, ChipPos::Stake); }
    void Deal_ClearChips(int chipOffset) { takeBackStakes(chipOffset, {ChipPos::Stake}); }
    void OnDeal();
    void Decision_Hit() { decide(ActionType::Hit); }
    void Decision_Stand() { decide(ActionType::Stand); }
    void Decision_Split() { decide(ActionType::Split); }
    void Decision_Double() { decide(ActionType::Double); }
    void Take_Insurance() { answerInsurance(ActionType::TakeInsurance); }
    void Take_EvenMoney() { answerInsurance(ActionType::EvenMoney); }
    void No_Insurance() { answerInsurance(ActionType::NoInsurance); }
    /// These two go back to betting when the table would not take the stake.
    void Stake_Rebet();
    void Stake_2xbet();
    void OnNewStake();

protected:
    /// A split makes two hands; any more that a server sends are not shown.
    static constexpr int kMostHands = 2;

    /// The chips of each hand, in the chip layer.
    virtual bool createChips();
    virtual DealWidget* createDealWidget();
    virtual bool CanRebet() const;
    virtual bool Can2xBet() const;
    virtual void ResetView();
    virtual void ClearGame(bool clearStake, bool animated);
    /// Pays out or collects the stakes of the round that is on the table.
    virtual void moveFinalChips();
    /// These two are called inside a step.
    virtual void setStartChips(int index, const GameHand& hand, const StartGameData& data);
    virtual void SplitChips(int index, const GameHand& hand);
    virtual void showPlayerHandValue(const HandValue& value);
    virtual void showDealerHandValue();

    /// A chip flies from the betting panel to one of the first hand's places, and raises the model's stake
    /// there.
    void placeChip(int value, int chipOffset, ChipPos pos);
    void takeBackChip(int chipOffset, ChipPos pos);
    void takeBackStakes(int chipOffset, std::vector<ChipPos> places);

    ChipsAnimationNode& chips(int hand) const { return *chips_[hand]; }
    CardsAnimationNode& dealerRow() const { return *dealerRow_; }
    CardsAnimationNode& playerRow(int hand) const { return *playerRows_[hand]; }
    bool isRoundShown() const { return roundShown_; }

private:
    using Hands = std::vector<GameHand>;

    // The scene
    /// Has the table's largest pictures decoded side by side while the rest is built.
    void prefetchPictures() const;
    bool createTable();
    bool createWidgets();
    template <class T>
    T* addToTable(T* node, int z, kivra::Vec2 position);
    CardsAnimationNode* addPlayerRow(CardsAnimationNode* row, kivra::Vec2 position);
    void keepPlayerRows(std::size_t count);
    void listen(core::ICore& core);
    void onViewParamsChanged(const slider_lobby::ViewParams& params);
    kivra::Vec2 chipsPosition(int hand, bool isSplit) const;
    /// Where the new game button goes after a round: beside the hand, or after a split on the stake's spot,
    /// which is empty then.
    kivra::Vec2 newStakePosition(bool isSplit) const;

    // The player
    /// The model's stake on that place of the first hand.
    Money getStakeAt(ChipPos pos) const;
    void setStakeAt(ChipPos pos, Money stake);
    void decide(ActionType action);
    void answerInsurance(ActionType action);
    /// Clears the table, and asks for bets unless `dealAgain` has sent a deal.
    void leaveResult(const std::function<bool()>& dealAgain);
    void ShowDecisionWidget(const Offer& offer);
    void setChipsLabelActive(bool active);
    void setGameResultControlsVisible(bool visible);

    // The round
    /// The model's hands, as many as can be shown.
    Hands shownHands() const;
    /// Queues one step that visits each of those hands.
    void forEachHand(std::function<void(int index, const GameHand& hand)> visit);
    void dealSingleHand(const GameHand& hand, const std::vector<Card>& dealerCards);
    void dealSplitHands(const Hands& hands, const std::vector<Card>& dealerCards);
    void replaceRowByTwo();
    void payOut(int index, const GameHand& hand);
    void payOutBesideStake();
    void moveInsuranceChips();
    /// Null when the table has no row for the hand.
    CardsAnimationNode* findRow(int hand) const;

    AppModelImpl& model_;
    IGameControllerView* controller_ = nullptr;
    core::Subscription viewParams_;
    kivra::Connection rendererRecreated_;

    // The root owns all the other nodes.
    kivra::Ptr<kivra::Layer> root_;
    kivra::Layer* gameLayer_ = nullptr;
    BGLayer* background_ = nullptr;
    BGLayer* chipLayer_ = nullptr;
    CardsAnimationNode* dealerRow_ = nullptr;
    std::vector<CardsAnimationNode*> playerRows_;
    std::array<ChipsAnimationNode*, kMostHands> chips_{};
    DealWidget* dealWidget_ = nullptr;
    DecisionWidget* decisionWidget_ = nullptr;
    InsuranceWidget* insuranceWidget_ = nullptr;
    StakeWidget* stakeWidget_ = nullptr;
    NewStakeWidget* newStakeWidget_ = nullptr;
    /// The scene has none at present.
    TooltipWidget* tooltip_ = nullptr;
    kivra::Vec2 tooltipBasePosition_;
    kivra::Vec2 decisionBasePosition_;

    /// The hand of a split that the scene is turned to.
    int facedHand_ = kAllHands;
    bool userActionsAvailable_ = false;
    bool roundShown_ = false;
};

}  // namespace bj_app
