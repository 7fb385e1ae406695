#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "contract/AppConfig.h"
#include "contract/GenericDataListener.h"
#include "contract/Subscription.h"

namespace core {

class ICommandController;
class ICommandReceiver;
class IViewManager;

/// One app's handle on the framework: the data bus, the scenes and the command controllers.
/// Main thread only.
///
///     subscriptions_.add(*core, this, &Lobby::onGameInfo);
///     closed_ = core->subscribe<DialogEvent>([this](const DialogEvent& event) { ... });
///     core->publish<AppStateChanged>(AppState::Running);
class ICore {
public:
    ICore() = default;
    ICore(const ICore&) = delete;
    ICore& operator=(const ICore&) = delete;
    virtual ~ICore() = default;

    /// The bus takes the listener over and returns its id, or refuses it with 0. A listener lasts until it
    /// is removed or the app is deleted, and never hears its own app.
    virtual int addDataListener(IDataListener* listener) = 0;
    virtual bool removeDataListener(int listenerId) = 0;
    /// Stamps the sender and queues the delivery: messages arrive in order, at the next frame.
    virtual void publishData(std::shared_ptr<IData> data) = 0;

    virtual const AppDescriptor& getDescriptor() const = 0;
    /// The app's folders, with its current view config and properties.
    virtual const AppConfig& getAppConfig() const = 0;

    /// Scene runs are queued in order with the messages. False when there is no such scene.
    virtual bool runScene(const std::string& sceneName) = 0;
    virtual void runPreviousScene() = 0;
    virtual void runMainScene() = 0;
    virtual IViewManager* getViewManager() = 0;

    /// Null when the id names no command channel.
    virtual ICommandController* getController(int commandId) = 0;
    /// A registered receiver is disabled while the app is paused. It is not owned: unregister it before
    /// it is destroyed, unless it lives as long as the app.
    virtual bool registerCommandReceiver(int commandId, ICommandReceiver* receiver) = 0;
    virtual bool unregisterCommandReceiver(ICommandReceiver* receiver) = 0;

    /// Listens to one message type and returns the listener's id; 0 for an empty handler.
    template <std::derived_from<IData> T>
    int addGenericDataListener(std::function<void(T&)> handler) {
        return handler ? addDataListener(new GenericDataListener<T>(std::move(handler))) : 0;
    }

    /// Listens to one message type for as long as the result lives.
    template <std::derived_from<IData> T>
    Subscription subscribe(std::function<void(T&)> handler) {
        return {*this, addGenericDataListener<T>(std::move(handler))};
    }
    template <class Receiver, class Owner, class T>
    Subscription subscribe(Receiver* receiver, void (Owner::*handler)(const T&)) {
        return subscribe<T>([receiver, handler](const T& message) { (receiver->*handler)(message); });
    }

    /// Publishes a T made from the arguments.
    template <std::derived_from<IData> T, class... Args>
    void publish(Args&&... args) {
        publishData(std::make_shared<T>(std::forward<Args>(args)...));
    }
    /// Publishes a message that was filled in by hand.
    template <std::derived_from<IData> T>
    void publish(T message) {
        publishData(std::make_shared<T>(std::move(message)));
    }

    /// For what may outlive the app, such as a process-wide service: it expires when the app is deleted.
    std::weak_ptr<ICore> weak() const { return self_; }

private:
    std::shared_ptr<ICore> self_{this, [](ICore*) {}};
};

/// The subscriptions of one object, cancelled together.
class Subscriptions {
public:
    template <std::derived_from<IData> T>
    void add(ICore& core, std::function<void(T&)> handler) {
        held_.push_back(core.subscribe<T>(std::move(handler)));
    }
    template <class Receiver, class Owner, class T>
    void add(ICore& core, Receiver* receiver, void (Owner::*handler)(const T&)) {
        held_.push_back(core.subscribe(receiver, handler));
    }

    void clear() { held_.clear(); }
    bool empty() const { return held_.empty(); }

private:
    std::vector<Subscription> held_;
};

}  // namespace core
