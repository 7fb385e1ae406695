#include "common/ui/StaticScaleComponent.h"

#include <cmath>

#include "contract/Assertion.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextField.h"

namespace common::ui {
namespace {

constexpr const char* kName = "__ui_static_scale";

}  // namespace

StaticScaleComponent::StaticScaleComponent() : Component(kName) {}

StaticScaleComponent* StaticScaleComponent::get(const kivra::Node* node) {
    return node ? dynamic_cast<StaticScaleComponent*>(node->getComponent(kName)) : nullptr;
}

StaticScaleComponent* StaticScaleComponent::bind(kivra::Node* node, StaticScaleType type, float fontSize) {
    if (!node) return nullptr;
    if (!verify(!get(node))) return get(node);

    auto* component = kivra::create<StaticScaleComponent>();
    component->baseSize_ = node->getContentSize();
    component->basePosition_ = node->getPosition();
    component->type_ = type;
    component->baseFontSize_ = fontSize;
    if (auto* field = dynamic_cast<kivra::ui::TextField*>(node))
        component->baseTouchSize_ = field->getTouchSize();
    node->addComponent(component);
    return component;
}

void StaticScaleComponent::doScale(float scale) {
    kivra::Node* node = getOwner();
    if (!isEnabled() || !node) return;

    const auto pick = [&](StaticScaleType flag, float base, float current) {
        return type_ & flag ? base * scale : current;
    };
    // Setting any size would stop a text from following its font.
    if (type_ & kScaleSize) {
        const auto [width, height] = node->getContentSize();
        node->setContentSize(
            {pick(kScaleWidth, baseSize_.width, width), pick(kScaleHeight, baseSize_.height, height)});
    }
    const auto [x, y] = node->getPosition();
    node->setPosition({pick(kScaleX, basePosition_.x, x), pick(kScaleY, basePosition_.y, y)});
    if (auto* field = dynamic_cast<kivra::ui::TextField*>(node)) field->setTouchSize(baseTouchSize_ * scale);
    adjustFontSize(scale);
}

void StaticScaleComponent::adjustFontSize(float scale) {
    if (!isEnabled() || baseFontSize_ <= 0) return;
    const float size = std::trunc(baseFontSize_ * scale);
    if (auto* button = dynamic_cast<kivra::ui::Button*>(getOwner())) button->setTitleFontSize(size);
    if (auto* text = dynamic_cast<kivra::ui::Text*>(getOwner())) text->setFontSize(size);
}

}  // namespace common::ui
