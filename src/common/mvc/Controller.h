#pragma once

#include "common/mvc/Mvc.h"

namespace common::mvc {

/// Owns its models and views. A view may add and remove either while it is notified.
class Controller : public IController {
public:
    /// Detaches the views, which may live on.
    ~Controller() override;

    /// The result of `onInit`.
    bool init() { return initialized_ = onInit(); }
    bool isInitialized() const { return initialized_; }

    void execute(const std::shared_ptr<ICommand>& command) override;
    void detachView(IView* view) override;

    bool addModel(int id, std::shared_ptr<IModel> model) override;
    bool removeModel(int id) override;
    std::shared_ptr<IModel> getModel(int id) const override { return findById(models_, id); }
    bool addView(int id, std::shared_ptr<IView> view) override;
    bool removeView(int id) override;
    std::shared_ptr<IView> getView(int id) const override { return findById(views_, id); }

protected:
    virtual bool onInit() { return true; }

private:
    void showModelsTo(IView& view) const;

    bool initialized_ = false;
    Models models_;
    Views views_;
};

}  // namespace common::mvc
