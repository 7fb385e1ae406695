/*
 * Builds the roulette's scene, fits it to the frame and takes it down again. initialize loads the
 * scene and its widgets when there is none, then adds the listeners and shows the default view;
 * clear, reset and uninitialize each undo more of that, and each calls the one before. sceneRoot_
 * tells whether the scene exists, and the widget pointers may be used only while it is set. Frame
 * size and lobby offset together decide where chips start from, so a change of either sets that
 * point anew.
 */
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

// The callbacks look up presenter_ when they run, so it can be set after construction, but it must
// be there before the first animation starts.
MainView::MainView(RouletteApp& app)
    : queueWaits_{[this] { onAnimationStarted(); }, [this] { onAnimationFinished(); }}, app_(app) {}

bool MainView::initialize() {
    if (!sceneRoot_ && !createMainScene()) return false;
    // Another game may have emptied the cache since this one last ran.
    kivra::spriteFrames().addSheet(kChipSheet);
    // A second initialize must not add the listeners twice, or each tap would be handled twice.
    // After a reset the list is empty and they are added again.
    if (listeners_.empty()) addEventListeners();
    showDefaultView();
    return true;
}

bool MainView::createMainScene() {
    // This empties the frame cache, which is why initialize adds the chip sheet only after the
    // scene has been made.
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
    // A missing node ends the build here, before any widget is made.
    if (!nodes.foundAll()) return false;
    tableContainer_.emplace(*tableContainer);

    wheel_ = createRouletteWheelWidget();
    table_ = createTableWidget();
    decision_ = createDecisionWidget();
    history_ = createHistoryWidget();
    stakes_ = createStakesWidget();
    result_ = createResultWidget();
    table_->setLoader(app_.getLoader());
    // The chain stops at the first widget that cannot be bound to its node. The result has the
    // highest z, so it is drawn over the others.
    return addWidget(wheel_, "WheelNode", 1) && addWidget(table_, "TableNode", 2) &&
           addWidget(decision_, "DecisionNode", 3) && addWidget(history_, "HistoryNode", 4) &&
           addWidget(stakes_, "StakesNode", 5) && addWidget(result_, "ResultNode", 7);
}

RouletteWheelWidget* MainView::createRouletteWheelWidget() const {
    return kivra::create<RouletteWheelWidget>();
}

TableWidget* MainView::createTableWidget() const {
    return kivra::create<TableWidget>();
}

DecisionWidget* MainView::createDecisionWidget() const {
    return kivra::create<DecisionWidget>();
}

HistoryWidget* MainView::createHistoryWidget() const {
    return kivra::create<HistoryWidget>();
}

StakesWidget* MainView::createStakesWidget() const {
    return kivra::create<StakesWidget>();
}

ResultWidget* MainView::createResultWidget() const {
    return kivra::create<ResultWidget>();
}

bool MainView::addWidget(SceneWidget* widget, std::string_view nodeName, int z) {
    addChild(widget, z);
    kivra::Node* node = nullptr;
    return NodeBinder(sceneRoot_).bind(node, nodeName) && widget->setWidgetNode(node);
}

void MainView::uninitialize() {
    if (!sceneRoot_) return;
    // Must come first: it shows the default view once more, which needs the widgets and the table
    // container, and it leaves the state at Default.
    reset();
    // The handler of this subscription moves sceneRoot_, so it has to end before the scene goes.
    viewParams_.cancel();
    tableContainer_.reset();
    sceneRoot_ = nullptr;
    removeAllChildren();
}

void MainView::reset() {
    clear();
    removeEventListeners();
}

void MainView::clear() {
    if (!sceneRoot_) return;
    cleanup();
    showDefaultView();
}

void MainView::onEnter() {
    Node::onEnter();
    Activate();
}

void MainView::onExit() {
    Deactivate();
    Node::onExit();
}

void MainView::Activate() {
    // Needs no test of sceneRoot_, as taking the scene down leaves the state at Default.
    if (state_ == EViewState::NewGame) table_->enableView(true);
}

void MainView::Deactivate() {
    // uninitialize does not null table_, so sceneRoot_ decides whether it may still be used when
    // the view leaves the stage.
    if (sceneRoot_) table_->enableView(false);
}

void MainView::updateFrameSize(kivra::Size size) {
    if (!sceneRoot_ || size.width <= 0 || size.height <= 0) return;
    // Set before the two calls below, which both read the layout.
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
    // The point is worked out in the scene's units, then scaled and raised by the lobby offset.
    // With a relative width of 2000, a tray at 100, a container 200 high, a scale of 0.5 and an
    // offset of 30, (1100, 100) becomes (550, 50) and then (550, 80).
    const kivra::Vec2 inScene{layout_.relativeFrame().width / 2 + stakes_->getTrayX(),
                              stakesContainer_->getContentSize().height / 2};
    return inScene * layout_.scale() + kivra::Vec2{0, lobbyOffset_};
}

}  // namespace roulette_app
