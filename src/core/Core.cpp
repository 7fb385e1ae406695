#include "core/Core.h"

#include "contract/Assertion.h"
#include "contract/FrameworkMessages.h"
#include "core/CoreImpl.h"
#include "engine/app/Director.h"

namespace core {

using common::verify;

bool initCore(const AppRegistry& registry, const std::string& configuration,
              std::shared_ptr<IControllerFactory> controllerFactory) {
    if (!verify(!configuration.empty())) return false;
    if (!verify(kivra::director().getView())) return false;

    CoreImpl& framework = CoreImpl::instance();
    framework.controllers().setFactory(std::move(controllerFactory));
    for (const AppRegInfo& app : registry)
        framework.appFactory().registerApp(app.name, app.type, app.factory);
    framework.setStartupConfig(configuration);
    if (!framework.init()) return false;

    if (!verify(framework.getScene())) return false;
    kivra::director().runScene(framework.getScene());
    return true;
}

void uninitCore() {
    CoreImpl::destroy();
}

bool isCoreInitialized() {
    return CoreImpl::isInstanceCreated() && CoreImpl::instance().isInitialized();
}

bool mergeAppConfig(const std::string& configuration) {
    return CoreImpl::instance().mergeAppConfigs(configuration);
}

void applicationDidEnterBackground() {
    CoreImpl::instance().onAppActivityStateChanged(false);
}

void applicationWillEnterForeground() {
    CoreImpl::instance().onAppActivityStateChanged(true);
}

void applicationDidReceiveMemoryWarning() {
    CoreImpl::instance().publish<MemoryWarning>();
}

Orientation getOrientation() {
    return CoreImpl::instance().viewManager().getCurrentOrientation();
}

bool registerCommandReceiver(int commandId, ICommandReceiver* receiver) {
    ICommandReactor* reactor = CoreImpl::instance().getReactor(commandId);
    return reactor && receiver && receiver->init(*reactor);
}

void postAnonymousData(std::shared_ptr<IData> data) {
    if (data) CoreImpl::instance().publishData(kFrameworkSenderId, std::move(data));
}

}  // namespace core
