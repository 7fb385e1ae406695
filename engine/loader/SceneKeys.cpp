/*
 * Holds the table that links the keys of a scene file to the setters of node classes. Each entry
 * carries a name, a test of whether a node has the class, and an action that reads the JSON value
 * and hands it to the setter. The key overloads deduce class and value type from the setter
 * itself, and small adapter functions serve where a value does not fit one setter directly.
 */
#include "engine/loader/SceneKeys.h"

#include <type_traits>

#include "engine/loader/SceneValues.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/TextField.h"

namespace kivra::scene_file {
namespace {

using namespace ui;

// The test must pass before the action runs: the action casts by reference, which throws for a
// node of another class. Its false means only that the JSON value could not be read.
template <class Class, class Value, class Setter>
Key makeKey(const char* name, Setter set) {
    return {name, [](const Node& node) { return dynamic_cast<const Class*>(&node) != nullptr; },
            [set](Node& node, const Json& json) {
                // A setter may take its value by const reference, so the qualifiers are stripped
                // to get an object that read can fill.
                std::remove_cvref_t<Value> value{};
                // Leaves before the setter is called, so a bad value does not change the node.
                if (!read(json, value)) return false;
                // invoke accepts both member functions and free functions, which lets the two key
                // overloads share this code.
                std::invoke(set, dynamic_cast<Class&>(node), std::move(value));
                return true;
            }};
}

/// The setter says which class has the key, and what kind of value it takes.
template <class Class, class Value>
Key key(const char* name, void (Class::*set)(Value)) {
    // The class is the one that declares the setter, even when it is named through a derived
    // class. That is why "clip" calls makeKey itself: its setter belongs to Node, and deduction
    // would offer the key to every node instead of layouts alone.
    return makeKey<Class, Value>(name, set);
}

// The same for a free function, whose first parameter names the class.
template <class Class, class Value>
Key key(const char* name, void (*set)(Class&, Value)) {
    return makeKey<Class, Value>(name, set);
}

// Sets the part in points at once and passes the fractions to PercentLayout. Zero fractions are
// passed on too when the node already has a percent layout: a node that had 0.5 across and now
// gets points alone must have that 0.5 overwritten with 0. A node that has never used fractions
// gets no layout bound to it.
void setPosition(Node& node, Lengths position) {
    node.setPosition(position.points);
    if (position.fractions.x || position.fractions.y || PercentLayout::of(node)) {
        PercentLayout::bind(node).setPosition(position.fractions);
    }
}

// Follows the same rule as setPosition, so sizes in points alone do not bind a percent layout.
void setSize(Node& node, Lengths size) {
    node.setContentSize({size.points.x, size.points.y});
    if (size.fractions.x || size.fractions.y || PercentLayout::of(node)) {
        PercentLayout::bind(node).setSize(size.fractions);
    }
}

void setScale(Node& node, Vec2 scale) {
    node.setScale(scale.x, scale.y);
}

void setSpritePicture(Sprite& sprite, SpriteFrame picture) {
    sprite.setSpriteFrame(std::move(picture));
}

// The layout parameter is replaced as a whole, so the margin is read back and passed along;
// otherwise setting the gravity would reset it. setMargin does the reverse, which lets the two
// keys come in either order.
void setGravity(Widget& widget, LinearGravity gravity) {
    widget.setLayoutParameter({gravity, widget.getLayoutParameter().margin});
}

void setMargin(Widget& widget, float margin) {
    widget.setLayoutParameter({widget.getLayoutParameter().gravity, margin});
}

}  // namespace

// The array is static, so the span stays valid after the return and the entries are built once.
// Names repeat: "image" stands here for sprites, image views, buttons and layouts, so a lookup
// must apply the class test as well as compare the name. Keep the order where one setter affects
// what another has set.
std::span<const Key> keys() {
    static const Key kKeys[] = {
        // A sprite takes the size of its picture, so the picture comes before the size.
        key("image", setSpritePicture),

        key("name", &Node::setName),
        key("tag", &Node::setTag),
        key("position", setPosition),
        key("size", setSize),
        key("anchor", &Node::setAnchorPoint),
        key("scale", setScale),
        key("rotation", &Node::setRotation),
        key("z", &Node::setLocalZOrder),
        key("visible", &Node::setVisible),
        key("color", &Node::setColor),
        key("opacity", &Node::setOpacity),

        key("touch", &Widget::setTouchEnabled),
        key("swallow", &Widget::setSwallowTouches),
        key("enabled", &Widget::setEnabled),
        key("gravity", setGravity),
        key("margin", setMargin),

        key("image", &ImageView::setPicture),
        key("slice", &ImageView::setBorder),

        key("font", &Text::setFontName),
        key("fontSize", &Text::setFontSize),
        key("textColor", &Text::setTextColor),
        key("align", &Text::setTextHorizontalAlignment),
        key("valign", &Text::setTextVerticalAlignment),
        key("wrap", &Text::setWrapping),
        key("text", &Text::setString),

        key("image", &Button::setNormalPicture),
        key("pressedImage", &Button::setPressedPicture),
        key("disabledImage", &Button::setDisabledPicture),
        key("slice", &Button::setBorder),
        key("zoom", &Button::setPressedActionEnabled),
        key("font", &Button::setTitleFontName),
        key("fontSize", &Button::setTitleFontSize),
        key("textColor", &Button::setTitleColor),
        key("align", &Button::setTitleHorizontalAlignment),
        key("valign", &Button::setTitleVerticalAlignment),
        key("wrap", &Button::setTitleWrapping),
        key("padding", &Button::setTitlePadding),
        key("text", &Button::setTitleText),

        key("placeholder", &TextField::setPlaceholder),
        key("placeholderColor", &TextField::setPlaceholderColor),
        key("maxLength", &TextField::setMaxLength),
        key("password", &TextField::setPasswordEnabled),

        key("background", &Layout::setBackgroundColor),
        key("image", &Layout::setBackgroundPicture),
        key("slice", &Layout::setBackgroundBorder),
        makeKey<Layout, bool>("clip", &Node::setClippingEnabled),
        key("layout", &Layout::setLayoutType),

        key("direction", &ScrollView::setDirection),
        key("innerSize", &ScrollView::setInnerContainerSize),
        key("bounce", &ScrollView::setBounceEnabled),
        key("inertia", &ScrollView::setInertiaScrollEnabled),

        key("itemsMargin", &ItemList::setItemsMargin),
        key("itemGravity", &ItemList::setGravity),
    };
    return kKeys;
}

}  // namespace kivra::scene_file
