/*
 * Puts the lobby's bar on the screen and stands between its widget, the presenter and the message
 * bus. Taps arrive as custom events: help, responsible gaming, hints and mute go on to the bus,
 * while a chosen game goes to the presenter. In return the bus brings the running game's state,
 * which decides whether another game may be chosen. The other methods use the nodes that init()
 * loads without checking them, so init() must have succeeded first.
 */
#include "slider_lobby/view/MainView.h"

#include <algorithm>

#include "common/files/ResourceLoader.h"
#include "common/nodes/NodeBinder.h"
#include "contract/ICore.h"
#include "engine/scene/Layer.h"
#include "slider_lobby/GameTable.h"
#include "slider_lobby/SliderLobbyApp.h"
#include "slider_lobby/view/Events.h"
#include "slider_lobby/view/NavigationWidget.h"
#include "sportService/client/Tracker.h"

namespace slider_lobby {
namespace {

using Code = LobbyInfoData::Code;
using kivra::events;

constexpr kivra::Size kDesignSize{640, 976};
constexpr int kEventPriority = 1;

void track(const char* tap) {
    sport_service::Tracker::GetInstance()->sendEvent(tap);
}

}  // namespace

MainView* MainView::create(SliderLobbyApp* app) {
    return app ? kivra::create<MainView>(*app) : nullptr;
}

bool MainView::init() {
    if (!loadLayout()) return false;
    setVisible(false);
    listenToButtons();
    return true;
}

// The smaller ratio wins, so the whole design area fits, and the spare room of the other axis
// stays in designFrame_. A frame of 1280 x 2400 gives min(2, 2.46) = 2 and a design frame of 640 x
// 1200. An empty frame is ignored, as placeBar() divides by the scale.
void MainView::updateFrameSize(kivra::Size frame) {
    const float scale = std::min(frame.width / kDesignSize.width, frame.height / kDesignSize.height);
    if (scale <= 0) return;
    designFrame_ = frame / scale;
    navigationNode_->setScale(scale);
    widget_->updateWidgetSize(designFrame_);
    placeBar();
}

void MainView::setScoreboardHeight(int height) {
    scoreHeight_ = static_cast<float>(height);
    placeBar();
    ViewParams params;
    params.setBarPosition(static_cast<int>(navigationNode_->getPositionY()));
    presenter_->onViewParamsChanged(params);
}

void MainView::showHint(sport_service::HintPositionType position) {
    widget_->showHint(position);
    // The labels and game buttons use the room of a hidden arrow, so a change of arrows needs a
    // new layout even though the frame is the same.
    widget_->updateWidgetSize(designFrame_);
}

void MainView::setCurrentItem(ESMItem item) {
    widget_->setCurrentItem(item);
}

void MainView::setVisible(bool visible) {
    navigationNode_->setVisible(visible);
    if (!visible) {
        itemActivated_.reset();
        gameAppParams_.cancel();
    } else if (!gameAppParams_) {
        listenToGameButtons();
        gameAppParams_ = app_.getCore().subscribe(this, &MainView::onGameAppParams);
    }
}

void MainView::reset() {
    widget_->reset();
}

void MainView::setSliderMenuItems(const std::vector<ESMItem>& items) {
    widget_->setSliderMenuItems(items);
}

void MainView::updateInfoData(const GameInfoData& info) {
    widget_->updateInfoData(info);
}

void MainView::onSceneChanged(const std::string& scene) {
    widget_->setShowHelpAndMute(!isWebPageScene(scene));
    // Nothing changes for the widget here: the stored state is published again, so that it reaches
    // the bus after each change of scene.
    setSound(widget_->isSoundOn());
}

bool MainView::loadLayout() {
    navigationNode_ = app_.getLoader().loadNode("NavigationNode.csb");
    if (!navigationNode_) return false;
    navigationNode_->setAnchorPoint(kivra::kAnchorMiddle);
    auto* layer = kivra::create<kivra::Layer>();
    layer->addChild(navigationNode_);
    addChild(layer);

    widget_ = kivra::create<NavigationWidget>();
    navigationNode_->addChild(widget_);
    // The widget gets the container only if it was found; the short circuit keeps a null from
    // setWidgetNode().
    if (!common::NodeBinder(navigationNode_).bind(container_, "navigation_container") ||
        !widget_->setWidgetNode(container_)) {
        return false;
    }
    // Until a game's scene runs, the bar stands on the roulette.
    widget_->setSelectedSliderMenuItem(ESMItem::Roulette);
    return true;
}

void MainView::listenToButtons() {
    keep(events().onCustom(event::kHelp, kEventPriority, [this] {
        track("HelpTap");
        tellGame(Code::OpenHelp);
    }));
    keep(events().onCustom(event::kResponsibleGaming, kEventPriority, [this] {
        track("ResponsibleGamingTap");
        tellGame(Code::OpenResponsibleGaming);
    }));
    keep(events().onCustom(event::kHint, kEventPriority, [this] { tellGame(Code::HintTapped); }));
    // The event carries the state that the player wants, not the present one; without that value
    // it is ignored.
    keep(events().onCustom(event::kMute, kEventPriority, [this](kivra::CustomEvent& tap) {
        if (const bool* soundOn = tap.getUserData<bool>()) setSound(*soundOn);
    }));
}

void MainView::listenToGameButtons() {
    itemActivated_ =
        events().onCustom(event::kItemActivated, kEventPriority, [this](kivra::CustomEvent& tap) {
            if (const auto* item = tap.getUserData<ESMItem>()) presenter_->onItemActivated(*item);
        });
}

// During a round the buttons are dimmed and the listener is dropped as well, so an activation that
// is dispatched anyway doesn't reach the presenter.
void MainView::onGameAppParams(const GameAppParams& params) {
    const bool mayLeave = params.getGameAppState() != EGameAppState::RoundInProgress;
    widget_->setButtonsTouchEnabled(mayLeave);
    if (mayLeave) {
        listenToGameButtons();
    } else {
        itemActivated_.reset();
    }
}

void MainView::setSound(bool on) {
    tellGame(on ? Code::SoundOn : Code::SoundOff);
    widget_->enableMuteButton(on);
}

void MainView::tellGame(Code code) {
    app_.getCore().publish<LobbyInfoData>(code);
}

// The bar's node is scaled about its middle, so a taller frame adds half of its extra height above
// the design area: 976 + (1200 - 976) / 2 = 1088. The scoreboard's height comes in screen units
// and is divided by the scale; at scale 2, a height of 100 puts the bar at 1088 - 50 = 1038.
void MainView::placeBar() {
    const float top = (kDesignSize.height + designFrame_.height) / 2;
    container_->setPositionY(top - scoreHeight_ / navigationNode_->getScale());
}

}  // namespace slider_lobby
