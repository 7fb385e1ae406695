// How the start-up code reaches the application framework. Apps use their own ICore instead.

#pragma once

#include <functional>
#include <memory>
#include <string>

#include "contract/AppTypes.h"
#include "core/apps/AppRegInfo.h"
#include "engine/base/Geometry.h"

namespace core {

class ICommandReceiver;
class IControllerFactory;
struct IData;

/// Starts the framework from the text of a start-up configuration and hands its main scene to the
/// director. False when the text is empty, the director has no view or the configuration has no main scene.
bool initCore(const AppRegistry& registry, const std::string& configuration,
              std::shared_ptr<IControllerFactory> controllerFactory);
/// For a program without an application object of its own: runs the engine under the framework's
/// (CoreApplication), in a view of `screenSize` (the usual size when zero), until the view closes or the
/// director ends. `onLaunched` runs once the framework is up. False when the text is empty or the framework
/// could not be launched; the library's own start-up uses the other form.
bool initCore(kivra::Size screenSize, std::function<void()> onLaunched, const AppRegistry& registry,
              const std::string& configuration, std::shared_ptr<IControllerFactory> controllerFactory);
/// Deletes every app and the framework.
void uninitCore();
bool isCoreInitialized();

/// Adds a further configuration. An app or a scene that is defined already keeps its definition.
bool mergeAppConfig(const std::string& configuration);

/// Tells the apps at once.
void applicationDidEnterBackground();
/// Tells the apps at the next frame.
void applicationWillEnterForeground();
void applicationDidReceiveMemoryWarning();

Orientation getOrientation();

/// Joins a receiver to a command channel, for no app in particular. False when there is no such channel.
bool registerCommandReceiver(int commandId, ICommandReceiver* receiver);
/// Publishes to every listener, leaving the message's sender as it is.
void postAnonymousData(std::shared_ptr<IData> data);

}  // namespace core
