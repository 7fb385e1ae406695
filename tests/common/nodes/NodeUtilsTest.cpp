/*
 * Checks the helpers that search, walk, move and restyle a tree of nodes. Each test starts from
 * the same tree, in which the root holds a and c, and a holds the button b. Walks are written down
 * as the names in the order visited, so order and stopping point can be read from one string.
 * Layout tests resize a parent and let the layout run, as relative values take effect only then.
 */
#include <gtest/gtest.h>

#include "common/nodes/NodeUtils.h"
#include "engine/ui/Button.h"
#include "engine/ui/PercentLayout.h"
#include "engine/ui/TextField.h"
#include "tests/support/Stage.h"

namespace common {
namespace {

using kivra::Node;
using testing::PrintToString;
namespace ui = kivra::ui;

class NodeUtils : public testing::Test {
protected:
    template <class T = Node>
    static T* add(Node* parent, const char* name) {
        T* node = kivra::create<T>();
        parent->addChild(node, 0, name);
        return node;
    }

    static std::string walk(Node* node, bool recursive, const std::string& last = {}) {
        std::string names;
        // A true result ends the walk, and the name is added first, so the node that stops the
        // walk is still in the string.
        const auto visit = [&](Node* child) {
            names += child->getName();
            return child->getName() == last;
        };
        Utils::enumerateChildren(node, visit, recursive);
        return names;
    }

    test::Stage stage;
    Node* root = stage.add<Node>();
    // Each initializer uses a node made above it, so the order of these members must stay.
    Node* a = add(root, "a");
    ui::Button* b = add<ui::Button>(a, "b");
    Node* c = add(root, "c");
};

TEST_F(NodeUtils, FindByNameAndType) {
    EXPECT_EQ(Utils::findNode<ui::Button>(root, {"a", "b"}), b);
    EXPECT_EQ(Utils::findNode<ui::Text>(root, {"a", "b"}), nullptr);
    EXPECT_EQ(Utils::findNode(root, {"x", "b"}), nullptr);
    EXPECT_EQ(Utils::getChild(nullptr, "a"), nullptr);
    // The failed searches above log nothing; only the missing parent is reported.
    EXPECT_EQ(stage.countLogged("function:getChild"), 1);
}

TEST_F(NodeUtils, WalkDepthFirstUntilTheVisitorStops) {
    EXPECT_EQ(walk(root, true), "abc");
    EXPECT_EQ(walk(root, true, "b"), "ab");
    EXPECT_EQ(walk(root, false), "ac");
    EXPECT_EQ(walk(nullptr, true), "");
}

TEST_F(NodeUtils, MovedChildrenKeepTheirOrderAndLoseTheirTimers) {
    // The timer would fire after one second and fail the test. Two seconds are run after the move,
    // so it must have been dropped on the way.
    a->scheduleOnce("timer", 1, [] { ADD_FAILURE(); });
    Node* other = stage.add<Node>();
    Utils::moveChildren(root, other);
    stage.runSeconds(2);
    EXPECT_EQ(walk(root, true), "");
    EXPECT_EQ(walk(other, true), "abc");
}

TEST_F(NodeUtils, ARelativeWidgetFollowsItsParentsSize) {
    b->setPosition({50, 25});
    b->setContentSize({100, 50});
    // The parent has no size yet, so there is nothing to take a share of and the call leaves the
    // position absolute.
    Utils::absoluteToRelative(b, Utils::Relative::Both);
    a->setContentSize({200, 100});
    ui::doLayout(*a);
    EXPECT_EQ(PrintToString(b->getPosition()), "[50, 25]") << "a parent without an area is no unit";

    // Now the parent is 200 by 100: the position of 50, 25 becomes a quarter each way and the size
    // of 100 by 50 a half. At 400 by 400 that gives 100, 100 and 200 by 200.
    Utils::absoluteToRelative(b, Utils::Relative::Both);
    a->setContentSize({400, 400});
    ui::doLayout(*a);
    EXPECT_EQ(PrintToString(b->getPosition()), "[100, 100]");
    EXPECT_EQ(PrintToString(b->getContentSize()), "[200 x 200]");
}

TEST_F(NodeUtils, ColoursGoToTheTextThatThePlayerSees) {
    const auto* title = add<ui::Text>(b, "text");
    // The label added as a child gets the colour in place of the button's own title, and the alpha
    // of 9 is not carried over.
    Utils::setButtonTitleColor(b, kivra::kRed.withAlpha(9));
    EXPECT_EQ(title->getTextColor(), kivra::kRed);
    EXPECT_NE(b->getTitleColor(), kivra::kRed);

    auto* field = add<ui::TextField>(c, "field");
    field->setColor(kivra::kRed);
    // The field's own colour moves to its text and the field turns white. The call starts at the
    // root, so it has to find the field two levels down.
    Utils::fixLoadingColorForTextFields(root, true);
    EXPECT_EQ(field->getTextColor(), kivra::kRed);
    EXPECT_EQ(field->getColor(), kivra::kWhite);
}

}  // namespace
}  // namespace common
