#pragma once

// Finding, walking and arranging the engine's nodes. Everything here accepts a null node.

#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "contract/Assertion.h"
#include "engine/scene/Node.h"

namespace kivra::ui {
class Button;
class Widget;
}  // namespace kivra::ui

namespace common {

/// Returns true to end the walk.
using NodeVisitor = std::function<bool(kivra::Node*)>;

/// Visits each child and then its descendants. Returns whether the visitor ended the walk.
bool enumerateChildrenRecursively(kivra::Node* node, const NodeVisitor& visit);

namespace Utils {

/// Walks down by child name, one name a level. Null when a step finds nothing, or the end is no T.
template <class T = kivra::Node>
T* findNode(kivra::Node* node, const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        if (node) node = node->getChildByName(name);
    }
    return dynamic_cast<T*>(node);
}

/// The child of that name when it is a T. A null node writes an assertion line.
template <class T = kivra::Node>
T* getChild(const kivra::Node* node, std::string_view name, bool /*report*/ = true) {
    return verify(node) ? node->getChildByName<T>(name) : nullptr;
}

void enumerateChildren(kivra::Node* node, const NodeVisitor& visit, bool recursive);
/// The children keep their order, and lose their actions and timers.
void moveChildren(kivra::Node* from, kivra::Node* to);

enum class Relative { Position = 0, Size = 1, Both = 2 };

/// Ties what the widget has now to its parent's size, unless the parent has no area.
void absoluteToRelative(kivra::ui::Widget* widget, Relative what);
/// In fractions of the parent's size.
void setPercentSize(kivra::Node* node, float width, float height);
void setPercentPos(kivra::Node* node, float x, float y);

/// The colour of the button's text widget named "text", if it has one, else of its own title. Alpha
/// plays no part.
kivra::Color getButtonTitleColor(const kivra::ui::Button* button);
void setButtonTitleColor(kivra::ui::Button* button, kivra::Color color);

/// Makes the tint that a scene file gave a text field the colour of its text.
void fixLoadingColorForTextFields(kivra::Node* node, bool recursive);

}  // namespace Utils
}  // namespace common

// Beside the types, so that any stream expression finds them.
namespace kivra {

/// "[x, y]"
std::ostream& operator<<(std::ostream& out, const Vec2& point);
/// "[width x height]"
std::ostream& operator<<(std::ostream& out, const Size& size);
/// "[x, y, width, height]"
std::ostream& operator<<(std::ostream& out, const Rect& rect);

}  // namespace kivra
