/*
 * Shows the home button and passes its click to the model, which publishes GoHome. Until setModel
 * supplies a model, a click does nothing.
 */
#include "web_view/Panel.h"

#include "common/files/ResourceLoader.h"
#include "web_view/Model.h"

namespace web_view {

Panel* Panel::create(const common::IResourceLoader& loader) {
    const std::string picture = loader.find("home_back_1.png");
    return picture.empty() ? nullptr : kivra::create<Panel>(picture);
}

Panel::Panel(const std::string& picture) {
    setName("panel");
    setAnchorPoint(kivra::kAnchorMiddle);
    homeButton_->setName("home");
    homeButton_->loadTextures(picture);
    homeButton_->setAnchorPoint(kivra::kAnchorBottomLeft);
    homeButton_->addClickEventListener([this] { goHome(); });
    addChild(homeButton_);
}

void Panel::goHome() {
    if (model_) model_->goHome();
}

void Panel::onSizeChanged() {
    Layout::onSizeChanged();
    const float natural = homeButton_->getContentSize().height;
    // A picture 80 high in a panel 120 high is scaled by 1.5. The check on natural avoids dividing
    // by zero.
    if (getContentSize() != kivra::Size{} && natural > 0)
        homeButton_->setScale(getContentSize().height / natural);
}

}  // namespace web_view
