/*
 * Keeps a spinner and a page widget under one root node and shows one or the other as the widget
 * reports how a load goes. loadURL and reload enter the loading state; the widget's signals go on
 * to the model, whose answers to a cancelled or finished load decide whether that state ends.
 * setState turns the state and the spinner rules into visibility, while showSpinner publishes the
 * loading state through the core. init has to come first because it makes the root and the widget
 * that the other calls work on.
 */
#include "web_view/View.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "common/files/ResourceLoader.h"
#include "common/text/Brands.h"
#include "common/text/Utils.h"
#include "common/ui/ScaleHelper.h"
#include "common/url/UrlProcessor.h"
#include "engine/actions/Actions.h"
#include "engine/events/EventDispatcher.h"
#include "web_view/Model.h"
#include "web_view/Scripts.h"

namespace web_view {
namespace {

using kivra::Size;

constexpr Size kDesignSize{640, 976};
constexpr int kMaxRetries = 3;

constexpr double kPanelShare = 0.1;
constexpr int kLowestPanel = 96;

constexpr int kSmallSpinnerBrand = 291;
// A larger number makes a smaller spinner: in a view whose longer side is 1200, it is 100 long at
// 12 and about 56 at 21.4.
constexpr float kSpinnersAcrossTheView = common::Brands::isBrand(kSmallSpinnerBrand) ? 21.4f : 12.f;
constexpr float kSpinnerStepDegrees = 5;
// With 5 degrees a step, a full turn takes 72 steps, or 2.16 seconds.
constexpr float kSpinnerStepSeconds = 0.03f;

float longerSide(Size size) {
    return std::max(size.width, size.height);
}

}  // namespace

View::~View() {
    if (panel_) panel_->setModel(nullptr);
}

core::ICore& View::getCore() const {
    return model_->getCore();
}

// The constructor calls this before a panel exists; addPanel calls it again with the same model,
// so that the new panel gets it too.
void View::setModel(Model& model) {
    model_ = &model;
    if (panel_) panel_->setModel(model_);
}

// Building

void View::init(const common::IResourceLoader& loader, const core::AppConfig& config, bool showPanel) {
    if (root_) return;
    root_ = kivra::create<kivra::Node>();
    root_->setName("WebView");
    root_->setAnchorPoint(kivra::kAnchorMiddle);
    showPanel_ = showPanel;
    barHeight_ = static_cast<float>(common::Utils::leadingInteger(config.properties.getValue("barHeight")));

    if (const std::string pixel = loader.find("bkgPixel.png"); !pixel.empty()) {
        background_ = addPicture("background", pixel);
    }
    spinner_ = addPicture("spinner", loader.get("loading.png"));
    spinner_->setVisible(false);
    createWebViewWidget();
    if (showPanel) addPanel(loader);

    keys_ = kivra::events().onKey(root_.get(), [this](kivra::KeyEvent& key) { onKey(key); });
    viewParams_ = getCore().subscribe(this, &View::onViewParamsChanged);
    model_->onViewInitialized();
    updateView(config.viewConfig);
}

// A new widget has no position or size of its own yet, so updateView must follow.
void View::purge() {
    createWebViewWidget();
    model_->onViewInitialized();
    updateView(model_->getViewConfig());
}

kivra::ui::ImageView* View::addPicture(const char* name, const std::string& file) {
    auto* picture = kivra::create<kivra::ui::ImageView>(file);
    picture->setName(name);
    picture->setPositionPercent(kivra::kAnchorMiddle);
    root_->addChild(picture);
    return picture;
}

void View::addPanel(const common::IResourceLoader& loader) {
    panel_ = Panel::create(loader);
    if (!panel_) return;
    panel_->setAnchorPoint(kivra::kAnchorBottomLeft);
    root_->addChild(panel_);
    setModel(*model_);
}

void View::createWebViewWidget() {
    // slots_ holds connections to the present widget alone, so the old widget's go before it is
    // replaced.
    slots_.clear();
    if (widget_) widget_->removeFromParent();
    widget_ = common::ui::IWebViewWidget::create();
    widget_->setAnchorPoint(kivra::kAnchorBottomLeft);
    widget_->setMaxRetries(kMaxRetries);
    root_->addChild(widget_);
    // None differs from both other states, so the first setLoadingState takes effect without
    // force.
    state_ = ViewState::None;
    pageVisible_ = false;
    // Called directly, because setWebViewVisible(false) would find the flag already false and
    // leave the new widget untouched.
    updateVisibility();

    const auto on = [this](auto& signal, auto handler) { slots_.push_back(signal.connect(handler)); };
    on(widget_->shouldStartSignal,
       [this](const auto& navigation) { return onWebViewShouldStartLoading(navigation); });
    on(widget_->startedSignal, [this](const auto& url) { onWebViewDidStartLoading(url); });
    on(widget_->cancelledSignal, [this](const auto&) { onWebViewDidCancelLoading(); });
    on(widget_->finishedSignal, [this](const auto& url) { onWebViewDidFinishLoading(url); });
    on(widget_->failedSignal, [this](const auto& url) { onWebViewDidFailLoading(url); });
}

// Layout

void View::setShowPanel(bool show) {
    if (std::exchange(showPanel_, show) != show) updateView(model_->getViewConfig());
}

// A tenth of the height, but at least 96: a height of 1500 gives 150, while 800 gives 80 and so
// 96.
int View::getPanelHeight(const core::AppViewConfig& config) {
    return std::max(static_cast<int>(config.height * kPanelShare), kLowestPanel);
}

void View::updateView(const core::AppViewConfig& config) {
    const Size size = core::sizeOf(config);
    const auto panelHeight = static_cast<float>(getPanelHeight(config));
    root_->setContentSize(size);
    scaleSpinner(size);
    // The scale equals the view's size, which fills the view when the picture is a single pixel.
    if (background_) background_->setScale(size.width, size.height);
    for (auto* picture : {spinner_, background_}) {
        if (picture) picture->updateSizeAndPosition();
    }
    if (panel_) {
        panel_->setContentSize({size.width, panelHeight});
        panel_->setVisible(showPanel_);
    }

    // The panel lifts the page from below, while the score board and the bar only shorten it. At
    // height 1000 with a panel of 100, a score board of 50 and a scaled bar of 40, the page starts
    // at 100 and is 810 high. The height stops at zero when they take up more than there is.
    const float bottom = showPanel_ ? panelHeight : 0;
    const float bar = barHeight_ * common::ui::ScaleHelper::calcScale(size, kDesignSize);
    widget_->setPosition({0, bottom});
    widget_->setContentSize(
        {size.width, std::max(std::floor(size.height - scoreHeight_ - bar - bottom), 0.f)});
    widget_->updateSizeAndPosition();
}

void View::scaleSpinner(Size view) {
    const float side = longerSide(spinner_->getContentSize());
    // An empty picture has no side to divide by and keeps its scale.
    if (side > 0) spinner_->setScale(longerSide(view) / (side * kSpinnersAcrossTheView));
}

void View::onViewParamsChanged(const slider_lobby::ViewParams& params) {
    scoreHeight_ = static_cast<float>(params.getScoreHeight());
    updateView(model_->getViewConfig());
}

// The page

void View::loadURL(const std::string& url) {
    using enum casino_common::VisibilityType;
    // The URL's own setting wins, and the model is asked only for Default. This must be settled
    // before setLoadingState, which reads noSpinnerForUrl_ through wantsSpinner. A later reload
    // keeps the answer of the last loadURL.
    switch (common::UrlProcessor::GetInstance()->getUrlLoadingScreenVisibility(url)) {
        case Hidden: noSpinnerForUrl_ = true; break;
        case Visible: noSpinnerForUrl_ = false; break;
        case Default: noSpinnerForUrl_ = !model_->isShowWebPagesLoading(); break;
    }
    setLoadingState(true);
    widget_->loadURL(url);
}

void View::reload() {
    setLoadingState(true);
    widget_->reload();
}

bool View::goBack() {
    if (!widget_->canGoBack()) return false;
    widget_->goBack();
    return true;
}

void View::onAppActiveStateChanged(bool active) {
    widget_->evaluateJS(active ? scripts::kShow : scripts::kHide);
}

void View::onKey(kivra::KeyEvent& key) {
    // setVisible hides the widget and not the root, so Back still goes to the model while the page
    // is hidden. With the root hidden, the key travels on to others.
    if (key.code != kivra::KeyCode::Back || !root_->isVisible()) return;
    model_->handleBackKey();
    key.stopPropagation();
}

bool View::onWebViewShouldStartLoading(const kivra::ui::WebView::Navigation& navigation) {
    return model_->onShouldStartLoading(navigation);
}

void View::onWebViewDidStartLoading(const std::string& url) {
    model_->onStartLoading();
    // A blank page is reported to the model but does not bring up the spinner.
    if (url != "about:blank") setLoadingState(true);
}

void View::onWebViewDidCancelLoading() {
    if (model_->onCancelLoading()) setLoadingState(false);
}

void View::onWebViewDidFinishLoading(const std::string& url) {
    // Each new document starts without the bridge, so it is put in at every finish; the script
    // ignores a second run in the same one.
    widget_->evaluateJS(scripts::bridge(model_->getWebFilters()));
    if (model_->onFinishLoading(url)) setLoadingState(false);
    model_->closeKeyboard();
}

void View::onWebViewDidFailLoading(const std::string& url) {
    model_->onFailLoading(url);
}

// The spinner or the page

void View::setVisible(bool visible) {
    // Hiding leaves state_ and the spinner alone, so that showing can restore them. Showing needs
    // force, since the state itself has not changed.
    if (!visible) return setWebViewVisible(false);
    setState(state_, /*force=*/true);
    showSpinner(state_);
}

void View::setLoadingState(bool loading) {
    const ViewState state = loading ? ViewState::Loading : ViewState::Shown;
    setState(state, /*force=*/false);
    // Publishes the state that was asked for, so listeners hear of a load even when this view
    // shows no spinner for it.
    showSpinner(state);
}

void View::setState(ViewState state, bool force) {
    // loadURL and the started signal both ask for Loading. Returning on the second keeps a
    // FirstLoad spinner up, as spinnerShownOnce_ is already set by then and wantsSpinner would say
    // no.
    if (state == state_ && !force) return;
    const bool loading = state == ViewState::Loading && wantsSpinner();
    // Loading without a spinner is kept as Shown, so the page stays visible while it loads.
    state_ = loading ? ViewState::Loading : ViewState::Shown;
    spinnerShownOnce_ = spinnerShownOnce_ || loading;
    setLoadingVisible(loading);
    setWebViewVisible(!loading);
}

bool View::wantsSpinner() const {
    using enum common::GameSpinnerType;
    const common::GameSpinnerType type = model_->getGameSpinnerType();
    return !noSpinnerForUrl_ && type != Never && !(type == FirstLoad && spinnerShownOnce_);
}

void View::setWebViewVisible(bool visible) {
    if (std::exchange(pageVisible_, visible) != visible) updateVisibility();
}

void View::setLoadingVisible(bool visible) {
    using namespace kivra::actions;
    // An unchanged spinner is left alone, so its rotation does not start over. Otherwise the old
    // endless action is stopped before another may be added.
    if (spinner_->isVisible() == visible) return;
    spinner_->setVisible(visible);
    spinner_->stopAllActions();
    if (visible) spinner_->runAction(repeatForever(rotateBy(kSpinnerStepSeconds, kSpinnerStepDegrees)));
}

void View::showSpinner(ViewState state) {
    getCore().publish<ShowLoadingSpinner>(state == ViewState::Loading);
}

}  // namespace web_view
