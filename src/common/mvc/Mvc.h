#pragma once

// A small model-view-controller frame. A controller keeps models and views by id, tells every view
// about every model, and runs the commands that its views hand it.

#include <any>
#include <map>
#include <memory>

namespace kivra {
class Node;
}

namespace common::mvc {

class IController;

class IModel {
public:
    virtual ~IModel() = default;
    /// What the views are shown.
    virtual std::any getValue() const = 0;
};

class ICommand {
public:
    virtual ~ICommand() = default;
    virtual void execute(IController& controller) = 0;
};

class IView {
public:
    virtual ~IView() = default;
    virtual void attachController(IController* controller) = 0;
    virtual void detachController() = 0;
    virtual void onModel(int modelId, const std::any& value) = 0;
    virtual void onModelRemoved(int modelId, const std::any& value) = 0;
};

class IController {
public:
    virtual ~IController() = default;
    virtual void execute(const std::shared_ptr<ICommand>& command) = 0;
    /// Lets go of a view, which is shown every model a last time.
    virtual void detachView(IView* view) = 0;

    /// Adding is refused for an id that is taken, and removing for one that is not.
    virtual bool addModel(int id, std::shared_ptr<IModel> model) = 0;
    virtual bool removeModel(int id) = 0;
    virtual std::shared_ptr<IModel> getModel(int id) const = 0;
    virtual bool addView(int id, std::shared_ptr<IView> view) = 0;
    virtual bool removeView(int id) = 0;
    virtual std::shared_ptr<IView> getView(int id) const = 0;
};

using Models = std::map<int, std::shared_ptr<IModel>>;
using Views = std::map<int, std::shared_ptr<IView>>;

/// Null when the id is not there.
template <class T>
std::shared_ptr<T> findById(const std::map<int, std::shared_ptr<T>>& table, int id) {
    const auto found = table.find(id);
    return found == table.end() ? nullptr : found->second;
}

}  // namespace common::mvc
