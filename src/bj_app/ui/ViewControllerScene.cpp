// Building the scene, and emptying it.

#include <array>
#include <string>
#include <vector>

#include "bj_app/AppModelImpl.h"
#include "bj_app/ui/ViewControllerImpl.h"
#include "bj_app/ui/table/BGLayer.h"
#include "bj_app/ui/table/CardsAnimationNode.h"
#include "bj_app/ui/widgets/DealWidget.h"
#include "bj_app/ui/widgets/DecisionWidget.h"
#include "bj_app/ui/widgets/InsuranceWidget.h"
#include "bj_app/ui/widgets/NewStakeWidget.h"
#include "bj_app/ui/widgets/StakeWidget.h"
#include "bj_app/ui/widgets/TooltipWidget.h"
#include "contract/ICore.h"
#include "engine/events/EventDispatcher.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/DrawNode.h"
#include "slidergame_app/SliderGameAppConfig.h"

namespace bj_app {
namespace {

using kivra::create;
using kivra::Vec2;

// Draw order inside the game layer: a higher number is drawn over a lower one. The deal widget
// shares kTable with the felt and so lies under the cards and the chips.
enum ZOrder { kFloor = -1, kTable = 0, kCards = 18, kChips = 19, kPanels = 20, kNewStake = 21 };

// Each stands at the design's height, or the table's, divided by its number.
constexpr float kDealerRowDivisor = 1.18f;
constexpr float kPanelDivisor = 1.7f;
// 2 is the middle of the height, and a smaller divisor stands higher: 1.18 gives about 85 percent
// of the height, 1.7 about 59 and 4.8 about 21.
constexpr float kDecisionDivisor = 2;
constexpr float kChipsDivisor = 4.8f;

constexpr float kChipsShift = 3;
constexpr float kNewStakeScale = 0.9f;
/// The new game button's middle, from the design's lower and right edges.
constexpr float kNewStakeInset = 100;

constexpr std::array kSheets{"BlackJackSpriteSheet.plist", "Cards/cards.plist", "Animation/card_anim.plist"};

}  // namespace

ViewControllerImpl::ViewControllerImpl(AppModelImpl& model, const common::IResourceLoader& loader)
    : TableStage(loader, model.texts()), model_(model) {}

ViewControllerImpl::~ViewControllerImpl() {
    // A scene may hold the nodes for longer, but none of them may call back.
    resetQueue();
    if (!root_) return;
    root_->cleanup();
    root_->removeAllChildren();
}

// Pictures come first, then the layers, then what stands on them; listen() runs last because its
// callbacks use root_ and background_. A part that can't be made ends the work with nullptr, and
// root_ keeps what was added so far.
kivra::Node* ViewControllerImpl::createScene(core::ICore& core) {
    prefetchPictures();
    ResetSpriteFrameCache();
    root_ = create<kivra::Layer>();
    gameLayer_ = create<kivra::Layer>();
    gameLayer_->setContentSize(getFrameSize());
    // root_ stands at half the frame's height, so the layer is drawn back by half a frame: for
    // 1280 by 720 it sits at (-640, -360). BGLayer::reset() returns it to this place, and the two
    // must agree.
    gameLayer_->setPosition(-getFrameSize().middle());
    root_->addChild(gameLayer_, 0, "table");
    if (!createTable() || !createChips() || !createWidgets()) return nullptr;
    listen(core);
    return root_;
}

// Passes a null node through without touching the table, so a caller can nest create() in the call
// and test the stored pointers afterwards.
template <class T>
T* ViewControllerImpl::addToTable(T* node, int z, Vec2 position) {
    if (!node) return nullptr;
    node->setPosition(position);
    gameLayer_->addChild(node, z);
    return node;
}

bool ViewControllerImpl::createTable() {
    background_ = addToTable(create<BGLayer>(*this, BGLayer::Kind::Felt), kTable, {});
    dealerRow_ = addToTable(create<CardsAnimationNode>(*this), kCards, onCenterLine(kDealerRowDivisor));
    if (!background_ || !dealerRow_) return false;
    background_->initBackgroundText(model_.config().getBrand());
    dealerRow_->setName("dealer");
    // A row breaks into a second line only when its step climbs, so a y of 0 keeps the dealer's
    // cards level and in one line however many are dealt.
    dealerRow_->setCardPosDelta({dealerRow_->getCardPosDelta().x, 0});

    const kivra::Size reach = background_->surface().getContentSize() * calcViewScaleFactor();
    addToTable(create<kivra::DrawNode>(), kFloor, {})
        ->drawSolidRect({-reach.at({1, 1}), reach * 2}, kivra::kBlack);
    // This result is not tested: addToTable() skips a null floor, and the scene is built without
    // it.
    addToTable(loader().loadNode("Floor.csb"), kFloor, getFrameSize().middle());
    return addPlayerRow(create<CardsAnimationNode>(*this), getCenterPlayerPos()) != nullptr;
}

bool ViewControllerImpl::createChips() {
    chipLayer_ = addToTable(create<BGLayer>(*this, BGLayer::Kind::Unseen), kChips, {});
    // All hands' stacks are made now and share the unsplit spot. The null test must come before
    // chipsPosition(), which reads the chip layer's size.
    for (int hand = 0; hand < kMostHands; ++hand) {
        chips_[hand] = create<ChipsAnimationNode>(*this);
        if (!chipLayer_ || !chips_[hand]) return false;
        chips_[hand]->setPosition(chipsPosition(hand, false));
        chipLayer_->surface().addChild(chips_[hand], 0, "chips" + std::to_string(hand));
    }
    return true;
}

bool ViewControllerImpl::createWidgets() {
    const Vec2 panelPosition = onCenterLine(kPanelDivisor) + Vec2{getXOffset(), 0};
    decisionBasePosition_ = onCenterLine(kDecisionDivisor);
    dealWidget_ = createDealWidget();
    decisionWidget_ = addToTable(create<DecisionWidget>(*this), kPanels, decisionBasePosition_);
    stakeWidget_ = addToTable(create<StakeWidget>(*this), kPanels, panelPosition);
    insuranceWidget_ = addToTable(create<InsuranceWidget>(*this), kPanels, panelPosition);
    newStakeWidget_ = addToTable(create<NewStakeWidget>(*this), kNewStake, {});
    if (!dealWidget_ || !decisionWidget_ || !stakeWidget_ || !insuranceWidget_ || !newStakeWidget_)
        return false;
    gameLayer_->addChild(dealWidget_, kTable);
    newStakeWidget_->setScale(kNewStakeScale);
    return true;
}

DealWidget* ViewControllerImpl::createDealWidget() {
    return create<DealWidget>(*this);
}

// The name takes the index the row is about to get, so the first row is "hand0" and the third
// "hand2". A null row leaves playerRows_ as it was.
CardsAnimationNode* ViewControllerImpl::addPlayerRow(CardsAnimationNode* row, Vec2 position) {
    if (!addToTable(row, kCards, position)) return nullptr;
    row->setName("hand" + std::to_string(playerRows_.size()));
    return playerRows_.emplace_back(row);
}

// Drops rows from the back, so the rest keep their index and name: with three rows and a count of
// 1, hand2 goes first and then hand1. A count at or above the size does nothing.
void ViewControllerImpl::keepPlayerRows(std::size_t count) {
    for (; playerRows_.size() > count; playerRows_.pop_back()) playerRows_.back()->removeFromParent();
}

// In the coordinates of the chip layer's surface. A surface of 1200 by 960 gives a base of (603,
// 200); after a split, hand 0 stands one kSplitShift before it and any other hand one beyond.
Vec2 ViewControllerImpl::chipsPosition(int hand, bool isSplit) const {
    const kivra::Size table = chipLayer_->surface().getContentSize();
    const Vec2 base{table.width / 2 + kChipsShift, table.height / kChipsDivisor};
    if (!isSplit) return base;
    return hand == 0 ? base - kSplitShift : base + kSplitShift;
}

Vec2 ViewControllerImpl::newStakePosition(bool isSplit) const {
    if (!isSplit)
        return {getContentSize().width - kNewStakeInset + getXOffset(), kNewStakeInset + getYOffset()};
    // Midway between the two split stacks. The spot is on the zooming surface but the button is a
    // child of the game layer, so the point passes through world space to take in the zoom.
    const Vec2 spot = chipLayer_->surface().convertToWorldSpace(chipsPosition(0, false));
    return gameLayer_->convertToNodeSpace(spot);
}

void ViewControllerImpl::listen(core::ICore& core) {
    viewParams_ = core.subscribe(this, &ViewControllerImpl::onViewParamsChanged);
    background_->keep(kivra::events().onKey(background_, [this](const kivra::KeyEvent& key) {
        if (key.code == kivra::KeyCode::Back) model_.close();
    }));
    rendererRecreated_ = kivra::events().onCustom("event_renderer_recreated", -1, [this] {
        // A game that is paused starts afresh when it returns, and must not log in before.
        if (root_->isRunning()) PushToQueue([this] { controller_->OnRetry(); });
    });
}

void ViewControllerImpl::prefetchPictures() const {
    std::vector<std::string> sheets;
    for (const char* sheet : kSheets) sheets.push_back(loader().find(sheet));
    kivra::spriteFrames().prefetchSheets(sheets);
    kivra::Texture::prefetch({loader().find(BGLayer::kPicture)});
}

// Runs for a new scene and again on every ResetView(), so that the frames are there when cards are
// dealt: getTexturedCardAnimation() looks a face up by name and leaves the placeholder when it
// finds none.
void ViewControllerImpl::ResetSpriteFrameCache() const {
    for (const char* sheet : kSheets) loader().addSpriteFramesWithFile(sheet);
    for (const char* file :
         {"Animation/CardDealHand.ExportJson", "Animation/CardDealDealerBack.ExportJson"}) {
        kivra::armatures().addFile(loader().get(file));
    }
}

void ViewControllerImpl::updateFrameSize(kivra::Size size) {
    setFrameSize(size);
    gameLayer_->setScale(calcViewScaleFactor());
}

void ViewControllerImpl::onViewParamsChanged(const slider_lobby::ViewParams& params) {
    const auto barPosition = static_cast<float>(params.getBarPosition());
    setBarPosition(barPosition);
    root_->setPositionY(getFrameSize().height / 2 + barPosition);
    setScoreboardHeight(params.getScoreHeight());
}

// Measured from the base position and not from the present one, so repeated calls do not add up:
// 50 and then 80 leaves the tooltip 80 below its base. A negative height is ignored.
void ViewControllerImpl::setScoreboardHeight(int height) {
    if (tooltip_ && height >= 0)
        tooltip_->setPosition(tooltipBasePosition_ - Vec2{0, static_cast<float>(height)});
}

void ViewControllerImpl::ShowGameSessionsToolTip() {
    if (tooltip_) PushToQueue([this] { tooltip_->show(); });
}

void ViewControllerImpl::HideGameSessionsToolTip() {
    if (tooltip_) PushToQueue([this] { tooltip_->hide(); });
}

void ViewControllerImpl::SetDecksCount(int count) {
    background_->setDecksCountText(count);
}

// This is not queued: a change of language is followed by a reset, which would drop the step.
void ViewControllerImpl::onLanguageChanged() {
    for (const auto& child : gameLayer_->getChildren()) {
        if (auto* widget = dynamic_cast<TableWidget*>(child.get())) widget->languageChanged();
    }
    dealWidget_->setLimits(model_.getLimits().getMinStake(), model_.getLimits().getMaxStake());
    background_->languageChanged();
}

void ViewControllerImpl::EnableUserActions(bool enable) {
    for (const auto& child : gameLayer_->getChildren()) {
        if (auto* widget = dynamic_cast<slidergame_app::BaseView*>(child.get())) widget->enableUI(enable);
    }
}

// The queue is emptied first, as a waiting step could otherwise run against the table that
// ResetView() has just cleared.
void ViewControllerImpl::Reset() {
    resetQueue();
    ResetView();
}

void ViewControllerImpl::ResetView() {
    ResetSpriteFrameCache();
    userActionsAvailable_ = roundShown_ = false;
    facedHand_ = kAllHands;
    background_->reset();
    chipLayer_->reset();
    stakeWidget_->reset();
    newStakeWidget_->reset();
    decisionWidget_->reset();
    insuranceWidget_->reset();
    dealWidget_->reset();
    if (tooltip_) tooltip_->hide();
    for (ChipsAnimationNode* stacks : chips_) stacks->reset();
    dealerRow_->reset();
    // The rows are emptied but stay in playerRows_; taking surplus rows away is left to
    // keepPlayerRows().
    for (CardsAnimationNode* row : playerRows_) row->reset();
}

}  // namespace bj_app
