/*
 * Builds a dialog's node tree from its layout and keeps it scaled, localized and modal. `create`
 * does the one-time work in a fixed order and calls the virtual hooks that derived dialogs fill
 * in; afterwards size changes arrive through `setContentSize` and language changes through
 * `localize`. Events and closing are passed on to the app's connector and view controller, which
 * know the dialog by its request and its name.
 */
#include "ui_factory_app/dialogs/BaseDialog.h"

#include "common/files/ResourceLoader.h"
#include "common/nodes/NodeUtils.h"
#include "contract/DialogNames.h"
#include "engine/events/EventDispatcher.h"
#include "engine/ui/PercentLayout.h"
#include "engine/ui/Text.h"
#include "ui_factory_app/Connector.h"
#include "ui_factory_app/FactoryLocalizator.h"
#include "ui_factory_app/UIFactoryApp.h"
#include "ui_factory_app/ViewController.h"

namespace ui_factory_app {
namespace {

using common::ui::ScaleHelper;

constexpr char kContainer[] = "pnlContainer";

}  // namespace

kivra::Node* BaseDialog::create(const std::string& layoutName, kivra::Size size) {
    // A second call gives the node of the first and ignores its arguments.
    if (node_ || !getLoader()) return node_;
    layoutName_ = layoutName;
    node_ = getLoader()->loadNode(layoutName + ".csb");
    if (!node_) return nullptr;

    // The design size is the container's size as loaded, so it must be taken before
    // `setContentSize` stretches the container.
    initStaticScale();
    FactoryLocalizator::GetInstance()->registerClient(this);
    setContentSize(size);
    setPosition(size);
    initDefaultColor();
    // Colours from the layout overwrite defaults of the same name, so they are loaded second.
    loadColors();
    // Clearing `node_` leaves `getNode` null as well, and the hooks below never run without their
    // controls.
    if (!initControls()) return node_ = nullptr;

    setUserLocalizationData();
    subscribeControls();
    swallowTouches();
    return node_;
}

void BaseDialog::localize() {
    common::LocalizationHelper::applyLocalizationToDialog(getLoader(), FactoryLocalizator::GetInstance(),
                                                          node_, layoutName_, 1);
}

bool BaseDialog::onLanguageChanged() {
    localize();
    return true;
}

void BaseDialog::setName(std::string name) {
    name_ = std::move(name);
    // Before `create` there is no node, and the name is merely stored.
    if (node_) node_->setName(name_);
}

kivra::Node* BaseDialog::getPanel() const {
    // The first name finds the screen-sized container, the second the panel inside it.
    return common::Utils::findNode(node_, {kContainer, kContainer});
}

kivra::Color BaseDialog::getColor(const std::string& name) const {
    const auto found = colors_.find(name);
    return found == colors_.end() ? kivra::kRed : found->second;
}

void BaseDialog::closeDialog() {
    // The view controller gives up its reference here. A caller that touches the dialog afterwards
    // must hold one of its own.
    app_.getViewController()->removeDialog(name_);
}

void BaseDialog::dialogEvent(const common::StringMap& result) {
    getConnector()->dialogEvent(*this, result);
}

void BaseDialog::dialogEvent(const std::string& key, const std::string& value) {
    getConnector()->dialogEvent(*this, key, value);
}

void BaseDialog::openWebPage(const std::string& url) {
    dialogEvent(dialog_key::kUrlName, url);
}

void BaseDialog::setContentSize(kivra::Size size) {
    if (scale_.change(size, getOrientation())) resize();
}

void BaseDialog::initStaticScale() {
    if (const kivra::Node* screen = getScreen())
        scale_.design(screen->getContentSize(), core::Orientation::Portrait);
}

// Brings the three levels in line with the view: the container gets the screen size and the static
// scale, the panel gets the scale alone, and the root gets the screen size.
void BaseDialog::resize() {
    if (kivra::Node* screen = getScreen()) {
        screen->setContentSize(scale_.getScreenSize());
        ScaleHelper::doStaticScale(screen, getScaleFactor(), true);
    }
    if (kivra::Node* panel = getPanel()) {
        panel->stopAllActions();  // a pop-in would end at the old scale
        panel->setScale(getScaleFactor());
    }
    node_->setContentSize(scale_.getScreenSize());
    // The layout pass works from the sizes set above, so it comes last.
    kivra::ui::doLayout(*node_);
}

const common::IResourceLoader* BaseDialog::getLoader() const {
    return app_.getLoader();
}

UIFactory& BaseDialog::getFactory() const {
    return app_.getViewController()->getUIFactory();
}

Connector* BaseDialog::getConnector() const {
    return app_.getConnector();
}

core::Orientation BaseDialog::getOrientation() const {
    return app_.getOrientation();
}

float BaseDialog::getScaleFactor() const {
    // A scale that is zero or negative counts as 1, so that the panel does not shrink to nothing
    // or flip.
    return scale_.getScale() > 0 ? scale_.getScale() : 1;
}

void BaseDialog::setLocalization(common::LocalizationType type, const NodePath& path,
                                 const std::string& key) {
    common::LocalizationHelper::setLocalization(common::Utils::findNode(node_, path), type, {.key = key});
}

void BaseDialog::setStaticScaleWidget(kivra::Node* widget) {
    ScaleHelper::scaleStatic(widget, common::ui::kScaleSize);
}

void BaseDialog::setStaticScaleWidget(const NodePath& path) {
    setStaticScaleWidget(common::Utils::findNode(node_, path));
}

kivra::Node* BaseDialog::getScreen() const {
    // Looks among the root's own children and needs `node_` to be set.
    return node_->getChildByName(kContainer);
}

void BaseDialog::loadColors() {
    kivra::Node* swatches = node_->getChildByName("DO_NOT_DELETE_colors");
    if (!swatches) return;
    for (const kivra::Node* child : swatches->getChildren()) {
        // Each text node is a swatch: its name is the colour's name and its text colour the value.
        // Other children are skipped.
        if (const auto* text = dynamic_cast<const kivra::ui::Text*>(child))
            setColor(text->getName(), text->getTextColor());
    }
    // The swatches are data and not part of the picture, so they go once they are read.
    swatches->removeFromParent();
}

void BaseDialog::swallowTouches() {
    const auto swallow = [](const kivra::Touch&) { return kivra::TouchClaim::Swallow; };
    // The root claims the touches it is offered so that they do not reach what lies below. The
    // node holds the listener, which ties the two lifetimes together.
    node_->keep(kivra::events().onTouch(node_.get(), {.began = swallow}));
}

}  // namespace ui_factory_app
