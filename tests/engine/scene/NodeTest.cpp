/*
 * Checks the scene graph by watching how many objects stay alive, what reaches the log and what an
 * inspection reports. The fixture pairs a Stage with a counter that probes raise and lower, so
 * reading it before and after runFrames shows when an object is freed. A raw pointer from create
 * is good only until the frames run, unless a parent or a Ptr holds the object.
 */
#include "engine/actions/Actions.h"
#include "engine/base/Scheduler.h"
#include "engine/scene/Label.h"
#include "tests/engine/Pictures.h"
#include "tests/support/Stage.h"

namespace kivra {
namespace {

using testing::ElementsAre;
using testing::Field;

/// Counts how many of its kind are alive, and runs a hook as it comes on stage.
struct Probe : Node {
    // The pre-increment yields the counter itself, so one expression both counts this probe and
    // binds the reference.
    explicit Probe(int& count) : alive(++count) {}
    ~Probe() override { --alive; }
    void onEnter() override {
        Node::onEnter();
        if (entered) entered();
    }

    int& alive;
    std::function<void()> entered;
};

Node* addNamed(Node& parent, std::string name, Node* child = create<Node>()) {
    parent.addChild(child, 0, std::move(name));
    return child;
}

class Nodes : public testing::Test {
protected:
    // Must stay ahead of stage: members are destroyed in reverse order, so a probe freed along
    // with the stage still has a counter to lower.
    int alive = 0;
    test::Stage stage{{100, 100}};
};

TEST_F(Nodes, ANewObjectLivesToTheEndOfTheFrameUnlessSomethingHoldsIt) {
    create<Probe>(alive);
    Ptr<Probe> held = create<Probe>(alive);
    auto* child = stage.add<Probe>(alive);
    EXPECT_EQ(alive, 3);
    stage.runFrames();
    EXPECT_EQ(alive, 2);

    held.reset();
    child->removeFromParent();
    EXPECT_EQ(alive, 1);
    stage.runFrames();
    EXPECT_EQ(alive, 0);
}

TEST_F(Nodes, ANodeMayRemoveItselfAndItsSiblingsAsItComesOnStage) {
    auto* parent = create<Node>();
    auto* first = create<Probe>(alive);
    auto* second = create<Probe>(alive);
    // Takes first out of its parent while its own hook is still running. As first was added ahead
    // of second, second must then be passed over.
    first->entered = [parent] { parent->removeAllChildren(); };
    second->entered = [] { ADD_FAILURE(); };
    parent->addChild(first);
    parent->addChild(second);

    stage.scene().addChild(parent);
    stage.runFrames();
    EXPECT_EQ(alive, 0);
}

TEST_F(Nodes, AChildWithAParentIsRefused) {
    auto* child = stage.add<Node>();
    stage.add<Node>()->addChild(child);
    EXPECT_EQ(child->getParent(), &stage.scene());
    EXPECT_EQ(stage.countLogged("refuses a child"), 1);
}

TEST_F(Nodes, ActionsAndTimersWaitOffStageAndEndWithACleanup) {
    int ticks = 0;
    // Held by a Ptr because frames run while the node has no parent.
    const Ptr<Node> node = create<Node>();
    node->runAction(actions::moveBy(10, {100, 0}));
    node->schedule("tick", 1, [&](float) { ++ticks; });
    const auto spendASecondOnStage = [&](bool cleanup) {
        stage.runSeconds(2);
        stage.scene().addChild(node);
        stage.runSeconds(1);
        node->removeFromParent(cleanup);
    };

    // The move covers 10 points a second and the timer fires once a second. Round one ends at x 10
    // with one tick; round two resumes and ends at x 20 with two, and its cleanup ends both, so
    // round three adds nothing.
    spendASecondOnStage(false);
    spendASecondOnStage(true);
    spendASecondOnStage(true);
    EXPECT_EQ(ticks, 2);
    EXPECT_THAT(node->getPosition(), IsAt(Vec2{20, 0}));
    EXPECT_EQ(scheduler().size(), 0U);
}

TEST_F(Nodes, ASearchPassesThroughOtherNodesAndChecksTheType) {
    Node* deep = addNamed(*addNamed(*addNamed(stage.scene(), "table"), ""), "total", create<Label>());
    EXPECT_EQ(stage.scene().findDescendant<Label>("total"), deep);
    EXPECT_EQ(stage.scene().findDescendant<Sprite>("total"), nullptr);
    EXPECT_EQ(stage.scene().getChildByName("total"), nullptr);
}

TEST_F(Nodes, AComponentNameIsTakenOnceAndTheComponentMayOutliveItsNode) {
    auto* node = create<Node>();
    const Ptr<Component> component = create<Component>("scale");
    EXPECT_TRUE(node->addComponent(component));
    EXPECT_FALSE(node->addComponent(create<Component>("scale")));
    EXPECT_EQ(node->getComponent("scale")->getOwner(), node);
    // Nothing holds the node, so it is freed here, while the Ptr keeps the component.
    stage.runFrames();
    EXPECT_EQ(component->getOwner(), nullptr);
}

TEST_F(Nodes, InspectionReportsWhatIsVisibleWithThePartsOfANodeAsItsOwn) {
    Node* table = addNamed(stage.scene(), "table");
    Node* button = addNamed(*addNamed(*table, ""), "deal");
    button->addProtectedChild(create<Sprite>(plainFrame(4, 4, kRed, "button.png")));
    button->addProtectedChild(create<Label>("DEAL"));
    addNamed(*table, "hidden")->setVisible(false);
    table->setRotation(-90);

    // The unnamed node adds no step to the path, the hidden one is left out, and the protected
    // children lend their text and frame to the button's own entry.
    EXPECT_THAT(stage.dump(),
                ElementsAre(Field(&NodeReport::path, "table"), Field(&NodeReport::path, "table/deal")));
    EXPECT_EQ(stage.dump()[1].text, "DEAL");
    EXPECT_EQ(stage.dump()[1].frame, "button.png");
    // The button inherits its table's -90 degrees, reported as -90 + 360 = 270.
    EXPECT_NEAR(stage.dump()[1].angle, 270, 0.01);
    EXPECT_EQ(stage.find("deal"), button);
    EXPECT_EQ(stage.find("eal"), nullptr);
}

}  // namespace
}  // namespace kivra
