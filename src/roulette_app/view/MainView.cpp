#include "roulette_app/view/MainView.h"

#include "common/files/ResourceLoader.h"
#include "engine/scene/Layer.h"
#include "roulette_app/RouletteApp.h"
#include "roulette_app/table/TableWidget.h"
#include "roulette_app/widgets/DecisionWidget.h"
#include "roulette_app/widgets/HistoryWidget.h"
#include "roulette_app/widgets/ResultWidget.h"
#include "roulette_app/widgets/RouletteWheelWidget.h"
#include "roulette_app/widgets/StakesWidget.h"

namespace roulette_app {
namespace {

/// The sheet of the chips, which are made from its frames as the game goes.
constexpr char kChipSheet[] = "RudoruDivor/RouletteCommon/Common.plist";
/// Where lost chips go and won ones come from, in shares of the frame.
constexpr kivra::Vec2 kOffTable{0.5f, 1.2f};

}  // namespace

MainView::MainView(RouletteApp& app)
    : queueWaits_{[this] { presenter_->onAnimationStarted(); },
                  [this] { presenter_->onAnimationFinished(); }},
      app_(app) {}

bool MainView::initialize() {
    if (!sceneRoot_ && !createMainScene()) return false;
    // Another game may have emptied the cache since this one last ran.
    kivra::spriteFrames().addSheet(kChipSheet);
    if (listeners_.empty()) addEventListeners();
    showDefaultView();
    return true;
}

bool MainView::createMainScene() {
    kivra::spriteFrames().clear();
    sceneRoot_ = app_.getLoader()->loadNode("MainScene.csb");
    if (!sceneRoot_) return false;
    auto* layer = kivra::create<kivra::Layer>();
    sceneRoot_->setAnchorPoint(kivra::kAnchorMiddle);
    layer->addChild(sceneRoot_);
    addChild(layer);
    return createWidgets();
}

bool MainView::createWidgets() {
    NodeBinder nodes(sceneRoot_);
    kivra::Node* background = nullptr;
    kivra::Node* tableContainer = nullptr;
    nodes.bind(background, "TableBackground");
    nodes.bind(tableContainer, "table_container");
    nodes.bind(stakesContainer_, "stakes_container");
    if (!nodes.foundAll()) return false;
    tableContainer_.emplace(*tableContainer);

    wheel_ = kivra::create<RouletteWheelWidget>();
    table_ = createTableWidget();
    decision_ = kivra::create<DecisionWidget>();
    history_ = createHistoryWidget();
    stakes_ = kivra::create<StakesWidget>();
    result_ = kivra::create<ResultWidget>();
    table_->setLoader(app_.getLoader());
    return addWidget(wheel_, "WheelNode", 1) && addWidget(table_, "TableNode", 2) &&
           addWidget(decision_, "DecisionNode", 3) && addWidget(history_, "HistoryNode", 4) &&
           addWidget(stakes_, "StakesNode", 5) && addWidget(result_, "ResultNode", 7);
}

TableWidget* MainView::createTableWidget() const {
    return kivra::create<TableWidget>();
}

HistoryWidget* MainView::createHistoryWidget() const {
    return kivra::create<HistoryWidget>();
}

bool MainView::addWidget(SceneWidget* widget, std::string_view nodeName, int z) {
    addChild(widget, z);
    kivra::Node* node = nullptr;
    return NodeBinder(sceneRoot_).bind(node, nodeName) && widget->setWidgetNode(node);
}

void MainView::uninitialize() {
    if (!sceneRoot_) return;
    reset();
    viewParams_.cancel();
    tableContainer_.reset();
    sceneRoot_ = nullptr;
    removeAllChildren();
}

void MainView::reset() {
    clear();
    listeners_.clear();
}

void MainView::clear() {
    if (!sceneRoot_) return;
    cleanup();
    showDefaultView();
}

void MainView::onEnter() {
    Node::onEnter();
    if (state_ == EViewState::NewGame) table_->enableView(true);
}

void MainView::onExit() {
    if (sceneRoot_) table_->enableView(false);
    Node::onExit();
}

void MainView::updateFrameSize(kivra::Size size) {
    if (!sceneRoot_ || size.width <= 0 || size.height <= 0) return;
    layout_.frame = size;
    updateWidgetsView();
    sceneRoot_->setScale(layout_.scale());
}

void MainView::updateWidgetsView() {
    stakesContainer_->setPositionY(layout_.bottom());
    decision_->setBottomOffset(layout_.bottom());
    table_->setChipOrigin(getChipsInitPosition());
    table_->setOffTablePoint(layout_.frame.at(kOffTable));
}

kivra::Vec2 MainView::getChipsInitPosition() const {
    const kivra::Vec2 inScene{layout_.relativeFrame().width / 2 + stakes_->getTrayX(),
                              stakesContainer_->getContentSize().height / 2};
    return inScene * layout_.scale() + kivra::Vec2{0, lobbyOffset_};
}

void MainView::enableUI(bool enabled) {
    for (kivra::Node* child : getChildren()) {
        if (auto* widget = dynamic_cast<slidergame_app::BaseView*>(child)) widget->enableUI(enabled);
    }
}

void MainView::showHint(sport_service::HintPositionType position) {
    if (position == sport_service::HintPositionType::Default) table_->deactivate();
}

void MainView::onHideGameAction() {
    table_->deactivate();
}

void MainView::spinWheel(int sector) {
    wheel_->startSpin(sector);
}

void MainView::showBallWinning(int sector) {
    wheel_->showBallWinning(sector);
}

void MainView::setSectorsCount(int count) {
    wheel_->setSectorsCount(count);
}

void MainView::showResults(Money win, bool animated) {
    result_->setResultAmount(win);
    animated ? result_->showWithAnimation(queueWaits_) : result_->show();
    animated ? wheel_->showButtonWithAnimation(queueWaits_) : wheel_->showButton();
}

void MainView::finishSpin() {
    if (result_->isVisible()) enableNextRound(true);
}

void MainView::enableNextRound(bool enabled) {
    result_->enableView(enabled);
    wheel_->enableView(enabled);
    table_->enableView(enabled);
}

void MainView::setBets(const Bets& bets, bool animated) {
    animated ? table_->updateBets(bets, queueWaits_) : table_->updateBets(bets);
}

void MainView::showWinningBets(const Bets& winning, const Bets& staked) {
    table_->showWinningBetsWithAnimation(winning, staked, queueWaits_);
}

void MainView::retainChips() {
    table_->retainChipsWithAnimation(queueWaits_);
}

void MainView::highlightWinningSector(int sector) {
    table_->highlightWinningSector(sector);
}

void MainView::highlightWinningBets(const Bets& winning) {
    table_->highlightWinningBets(winning);
}

void MainView::setHighlightItems(const std::vector<std::string>& cells) {
    table_->highlightItems(cells);
}

void MainView::setStakesValues(const std::vector<int>& values) {
    stakes_->setStakesValues(values);
    table_->setStakesValues(values);
}

void MainView::setStakeIndex(int index) {
    stakes_->setStakeIndex(index);
}

void MainView::setLimits(Money min, Money max) {
    table_->setLimits(min, max);
}

void MainView::highlightMinLimit() {
    table_->highlightMinLimit();
}

void MainView::highlightMaxLimit() {
    table_->highlightMaxLimit();
}

void MainView::setSpecificBetsConfigBets(const NumberColours& colours) {
    history_->setBetsConfig(colours);
}

void MainView::showHistory(int sector) {
    history_->showHistory(sector);
}

void MainView::showHistory(const std::vector<int>& sectors) {
    history_->showHistory(sectors);
}

}  // namespace roulette_app
