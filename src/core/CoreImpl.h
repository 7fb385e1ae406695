#pragma once

#include <memory>
#include <string>
#include <utility>

#include "common/queues/AsyncQueue.h"
#include "core/Bus.h"
#include "core/ControllerImpl.h"
#include "core/apps/AppFactory.h"
#include "core/apps/AppManager.h"
#include "core/apps/AppPool.h"
#include "core/config/ConfigManager.h"
#include "core/ui/DialogManager.h"
#include "core/ui/ViewManager.h"

namespace core {

/// The framework: the one object that hosts the apps and owns all that they share. Its parts reach each
/// other through it. Main thread only.
class CoreImpl {
public:
    /// Made on first use, with the built-in system apps registered.
    static CoreImpl& instance();
    static bool isInstanceCreated();
    /// Deletes every app, then the framework.
    static void destroy();

    void setStartupConfig(std::string text) { startupConfig_ = std::move(text); }
    /// Launches the services that the start-up configuration names and runs its main scene, once.
    bool init();
    void uninit();
    bool isInitialized() const { return initialized_; }
    /// Ends the engine's director.
    void shutdown();

    /// Adds apps and scenes, and launches the apps that always run. False when the text is not JSON.
    bool mergeAppConfigs(const std::string& text);
    void mergeAppConfigs(const CoreConfiguration& configuration);

    int addDataListener(const AppNode& node, IDataListener* listener);
    bool removeDataListener(const AppNode& node, int listenerId);
    /// Queues the delivery.
    void publishData(int senderId, std::shared_ptr<IData> data);
    /// Publishes a T made from the arguments, as the framework itself.
    template <class T, class... Args>
    void publish(Args&&... args) {
        publishData(kFrameworkSenderId, std::make_shared<T>(std::forward<Args>(args)...));
    }
    void publishAppActivityStateChanged(bool active);
    /// Going inactive empties the queue at once, for no frame follows that would.
    void onAppActivityStateChanged(bool active);

    /// The step runs at the next frame, in order with the deliveries.
    void pushToQueue(common::CallbackQueue::Callback step) { queue_.push_back(std::move(step)); }
    void pumpQueue() { queue_.pump(); }

    AppNodePtr getAppNode(int id) const { return appPool_.findApp(id); }
    AppNodePtr getAppNode(const std::string& name) const { return appPool_.findApp(name); }
    bool getAppReady(const std::string& name) const;
    CoreScene* getScene() const { return viewManager_.getCurrentScene(); }
    ICommandReactor* getReactor(int id) { return controllers_.getReactor(id); }

    Bus& bus() { return bus_; }
    ControllerImpl& controllers() { return controllers_; }
    const ConfigManager& config() const { return config_; }
    AppFactory& appFactory() { return appFactory_; }
    AppPool& appPool() { return appPool_; }
    AppManager& appManager() { return appManager_; }
    ViewManager& viewManager() { return viewManager_; }
    DialogManager& dialogManager() { return dialogManager_; }

private:
    CoreImpl();
    ~CoreImpl() = default;

    void runFirstScene();

    bool initialized_ = false;
    std::string startupConfig_;
    ControllerImpl controllers_;
    Bus bus_;
    common::AsyncQueue queue_;
    ConfigManager config_;
    AppFactory appFactory_;
    AppPool appPool_;
    ViewManager viewManager_{*this};
    DialogManager dialogManager_{viewManager_};
    AppManager appManager_{*this};
};

}  // namespace core
