/*
 * Gives the engine its application object, already holding the table of apps to start.
 */
#include "engine/base/Log.h"
#include "startup/AppDelegate.h"
#include "startup/AppRegistry.h"

std::unique_ptr<kivra::Application> kivra::createApplication() {
    logDebug("main", "Creating the application");
    return std::make_unique<startup::AppDelegate>(startup::appRegistry());
}
