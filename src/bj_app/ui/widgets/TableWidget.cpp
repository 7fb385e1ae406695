/*
 * Gives table widgets their common base: it loads a scene, binds its buttons and texts by name,
 * and keeps each button's caption so that it can be written again in another language. The pop-up
 * part adds a panel that scales between half and full size, with one flag saying whether it is
 * open. The scene must be loaded before anything is bound, and the panel set before the widget is
 * opened, hidden or reset.
 */
#include "bj_app/ui/widgets/TableWidget.h"

#include "bj_app/Helpers.h"
#include "bj_app/ui/BJAudioEngine.h"
#include "bj_app/ui/Style.h"
#include "bj_app/ui/ViewControllerImpl.h"
#include "engine/actions/Actions.h"

namespace bj_app {
namespace {

namespace act = kivra::actions;

constexpr float kSmall = 0.5f;
// Tags the shrinking animation, so that open() can stop it alone.
constexpr int kHiding = 1;

}  // namespace

void TableWidget::enableView(bool enable) {
    BaseView::enableView(enable);
    // The base class has the last word on whether the view is enabled, so its state is asked
    // instead of the argument.
    for (Button* button : buttons_) button->setTouchEnabled(isViewEnabled());
}

void TableWidget::languageChanged() {
    for (const auto& [button, caption] : captions_) setCaption(*button, caption);
}

kivra::Node* TableWidget::loadScene(const std::string& name) {
    setName(name);
    setVisible(false);
    scene_ = view_.loader().loadNode(name + ".csb");
    if (common::verify(scene_)) addChild(scene_);
    return scene_;
}

kivra::ui::Button* TableWidget::bindButton(std::string_view name, Handler onTap) {
    auto* button = scene_->findDescendant<Button>(name);
    if (!common::verify(button)) return nullptr;
    button->setPressedActionEnabled(true);
    button->addClickEventListener(std::move(onTap));
    buttons_.push_back(button);
    return button;
}

kivra::ui::Text* TableWidget::bindText(std::string_view name, kivra::Color color) {
    auto* text = scene_->findDescendant<Text>(name);
    if (!common::verify(text)) return nullptr;
    text->setFontName(kRegularFont);
    text->setTextColor(color);
    return text;
}

bool TableWidget::addButton(std::string_view name, Caption caption, const Handler& onTap) {
    Button* button = bindButton(name, withClick(onTap));
    if (button) setCaption(*button, caption);
    return button != nullptr;
}

void TableWidget::setCaption(Button& button, Caption caption) {
    // A later caption replaces the earlier one, so a language change writes the newest.
    captions_[&button] = caption;
    const auto [text, fontSize] = localize(caption);
    styleTitle(button, fontSize, caption.color);
    button.setTitleText(text);
}

void TableWidget::write(Text& text, Caption caption, const std::string& suffix) const {
    const auto [words, fontSize] = localize(caption);
    text.setFontSize(fontSize);
    text.setString(words + suffix);
}

void TableWidget::styleTitle(Button& button, float fontSize, kivra::Color color) {
    button.setTitleFontName(kRegularFont);
    button.setTitleFontSize(fontSize);
    button.setTitleColor(color);
}

TableWidget::Handler TableWidget::withClick(Handler handler) {
    return [handler = std::move(handler)] {
        audio().buttonClick();
        handler();
    };
}

std::pair<std::string, float> TableWidget::localize(Caption caption) const {
    // Zero stands for no size in the table. A caption of 35 stays 35 then, but becomes 28 if the
    // table says 28.
    float fontSize = 0;
    std::string text = view_.texts().getString(caption.key, fontSize);
    return {std::move(text), fontSize > 0 ? fontSize : caption.fontSize};
}

bool PopUpWidget::loadPanel(const std::string& name) {
    if (!loadScene(name)) return false;
    scene().setAnchorPoint(kivra::kAnchorMiddle);
    const kivra::Node* root = getFirstChildren(scene());
    panel_ = root ? getFirstChildren(*root) : nullptr;
    return common::verify(panel_);
}

void PopUpWidget::popUp() {
    if (open()) panel_->runAction(growth());
    enableView(true);
}

void PopUpWidget::popUpHoldingQueue() {
    const bool opens = open();
    // The buttons stay off while the panel grows. If it was open already, there is no animation to
    // wait for and they go on at once.
    enableView(!opens);
    // The callback reads the flag when growth ends, so a widget hidden in the meantime does not
    // get its buttons back.
    if (opens) view().animate(*panel_, growth(), [this] { enableView(open_); });
}

bool PopUpWidget::open() {
    if (std::exchange(open_, true)) return false;
    // A shrinking animation still under way would end by making the reopened widget invisible.
    panel_->stopActionsByTag(kHiding);
    panel_->setScale(kSmall);
    setVisible(true);
    return true;
}

kivra::Action PopUpWidget::growth() {
    return act::scaleTo(seconds_, 1);
}

void PopUpWidget::hide() {
    enableView(false);
    // Hiding a closed widget only disables it, so the shrinking is not started twice.
    if (!std::exchange(open_, false)) return;
    panel_->runAction(
        act::sequence({act::scaleTo(seconds_, kSmall), act::call([this] { setVisible(false); })}), kHiding);
}

void PopUpWidget::reset() {
    // Stopping the actions also drops the calls waiting at their end, such as the one that
    // finishes hide().
    panel_->stopAllActions();
    open_ = false;
    enableView(false);
    setVisible(false);
}

}  // namespace bj_app
