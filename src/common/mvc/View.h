#pragma once

#include "common/mvc/Mvc.h"

namespace common::mvc {

/// A view whose subviews join and leave a controller together with it, under their own ids.
class View : public IView {
public:
    void attachController(IController* controller) override;
    void detachController() override;
    virtual kivra::Node* getRootNode() { return nullptr; }

    /// False when the id is taken. The subview joins a controller when this view next does.
    bool addSubview(int id, std::shared_ptr<IView> view);
    /// False when there is no such subview, or the controller does not let it go.
    bool removeSubview(int id);
    std::shared_ptr<IView> getSubview(int id) const { return findById(subviews_, id); }

    /// Hands the command to the controller, if there is one.
    void execute(const std::shared_ptr<ICommand>& command);

private:
    IController* controller_ = nullptr;
    Views subviews_;
};

}  // namespace common::mvc
