/*
 * Follows models and commands through a controller and a small tree of views. Models reach the
 * views as notifications, which a recording view turns into a string, and commands travel from a
 * view back to the controller. The tests then break the link, by removing the parent view or by
 * destroying the controller, and check that nothing passes any more.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include "common/mvc/Controller.h"
#include "common/mvc/View.h"

namespace common::mvc {
namespace {

struct Balance : IModel {
    std::any getValue() const override { return 500; }
};

struct RecordingView : View {
    void onModel(int id, const std::any& value) override {
        // The cast needs exactly an int, which is what the model returns; another type would
        // throw.
        seen += fmt::format("+{}:{} ", id, std::any_cast<int>(value));
    }
    void onModelRemoved(int id, const std::any&) override { seen += fmt::format("-{} ", id); }

    std::string seen;
};

struct RemoveModel : ICommand {
    void execute(IController& controller) override { controller.removeModel(1); }
};

TEST(Mvc, SubviewsSeeTheModelsAndSendCommandsUntilTheirParentLeaves) {
    Controller controller;
    auto parent = std::make_shared<RecordingView>();
    const auto child = std::make_shared<RecordingView>();
    parent->addSubview(20, child);
    controller.addModel(1, std::make_shared<Balance>());
    // The model is already there, so the views are told of it on joining. The move gives the
    // parent away, while the test keeps its own hold on the child.
    ASSERT_TRUE(controller.addView(10, std::move(parent)));
    // An id that is taken is refused, and the log below shows no second notification.
    EXPECT_FALSE(controller.addModel(1, std::make_shared<Balance>()));

    child->execute(std::make_shared<RemoveModel>());
    EXPECT_EQ(child->seen, "+1:500 -1 ");

    EXPECT_TRUE(controller.removeView(10));
    EXPECT_EQ(controller.getView(20), nullptr);
    // The id is free again after the removal. The child has left with its parent, so it neither
    // sees this model nor can remove it.
    controller.addModel(1, std::make_shared<Balance>());
    child->execute(std::make_shared<RemoveModel>());
    EXPECT_NE(controller.getModel(1), nullptr);
    EXPECT_EQ(child->seen, "+1:500 -1 ");
}

TEST(Mvc, AViewThatOutlivesItsControllerSendsItsCommandsNowhere) {
    struct Forbidden : ICommand {
        void execute(IController&) override { FAIL(); }
    };
    const auto view = std::make_shared<RecordingView>();
    // The controller is a temporary and is gone when this statement ends, while the test still
    // owns the view.
    std::make_unique<Controller>()->addView(10, view);
    view->execute(std::make_shared<Forbidden>());
}

}  // namespace
}  // namespace common::mvc
