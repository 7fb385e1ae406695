/*
 * Forwards the start-up code's calls to the single CoreImpl. Both forms of initCore first hand it
 * the apps, the controller factory and the configuration text through prepare; one then starts it
 * directly, while the other lets CoreApplication do so under a running engine. Apart from
 * uninitCore and isCoreInitialized, the remaining calls go through CoreImpl::instance(), which
 * creates the framework if there is none yet.
 */
#include "core/Core.h"

#include "contract/Assertion.h"
#include "contract/FrameworkMessages.h"
#include "core/CoreApplication.h"
#include "core/CoreImpl.h"
#include "engine/app/Director.h"
#include "engine/app/Runtime.h"

namespace core {
namespace {

/// What the framework needs before it can start: the apps that it may launch, and what to launch.
CoreImpl& prepare(const AppRegistry& registry, const std::string& configuration,
                  std::shared_ptr<IControllerFactory> controllerFactory) {
    CoreImpl& framework = CoreImpl::instance();
    framework.controllers().setFactory(std::move(controllerFactory));
    for (const AppRegInfo& app : registry)
        framework.appFactory().registerApp(app.name, app.type, app.factory);
    // Only stored here; CoreImpl::init merges it later, once the apps above are registered.
    framework.setStartupConfig(configuration);
    return framework;
}

}  // namespace

using common::verify;

bool initCore(const AppRegistry& registry, const std::string& configuration,
              std::shared_ptr<IControllerFactory> controllerFactory) {
    // Both checks come before prepare, so a refusal leaves the framework untouched.
    if (!verify(!configuration.empty())) return false;
    if (!verify(kivra::director().getView())) return false;

    CoreImpl& framework = prepare(registry, configuration, std::move(controllerFactory));
    if (!framework.init()) return false;

    if (!verify(framework.getScene())) return false;
    kivra::director().runScene(framework.getScene());
    return true;
}

bool initCore(kivra::Size screenSize, std::function<void()> onLaunched, const AppRegistry& registry,
              const std::string& configuration, std::shared_ptr<IControllerFactory> controllerFactory) {
    if (!verify(!configuration.empty())) return false;

    prepare(registry, configuration, std::move(controllerFactory));
    auto application = std::make_unique<CoreApplication>(screenSize, std::move(onLaunched));
    // Read before the move: as an argument beside std::move(application), the call might find the
    // pointer already empty.
    const kivra::ViewOptions view = application->getViewOptions();
    const std::unique_ptr<kivra::Runtime> runtime = kivra::Runtime::start(std::move(application), view);
    if (!runtime) return false;
    runtime->run();
    return true;
}

void uninitCore() {
    CoreImpl::destroy();
}

bool isCoreInitialized() {
    // The order matters, because instance() would create the framework just to answer.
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
    // A missing reactor, a null receiver and a refusal by init all give false.
    return reactor && receiver && receiver->init(*reactor);
}

void postAnonymousData(std::shared_ptr<IData> data) {
    // A null has to be dropped here, since the queued delivery dereferences the message.
    if (data) CoreImpl::instance().publishData(kFrameworkSenderId, std::move(data));
}

}  // namespace core
