/*
 * Brings the library up and passes the application's life cycle on to the framework. At launch it
 * reads the configuration, makes sure there is a view, starts the core with the registered apps
 * and then sets up currency formatting. Later calls pause and resume animation, core and audio
 * together, and the last one shuts the core down.
 */
#include "startup/AppDelegate.h"

#include "common/commands/ControllerFactory.h"
#include "common/money/CurrencyFormatterEx.h"
#include "common/text/Utils.h"
#include "core/Core.h"
#include "engine/app/Director.h"
#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/files/Files.h"

namespace startup {
namespace {

constexpr char kAppConfigFile[] = "RudoruDivor/AppConfig.json";
constexpr char kCurrencyConfigFile[] = "RudoruDivor/CurrencyConfig.json";
constexpr kivra::Size kDefaultFrameSize{640, 976};

void initCurrencyConvertor() {
    const std::string configuration = kivra::files::read(kCurrencyConfigFile);
    // A missing currency file only leaves the formatter without this setup; the launch goes on,
    // unlike with a missing app configuration.
    if (!configuration.empty()) common::CurrencyFormatterEx::GetInstance()->init(configuration);
}

void start(const core::AppRegistry& registry, const std::string& configuration) {
    core::initCore(registry, configuration, std::make_shared<common::ControllerFactory>());
    initCurrencyConvertor();
}

}  // namespace

bool AppDelegate::applicationDidFinishLaunching() {
    // Comes before the first file is read, which is the configuration just below.
    common::Utils::patchKivra_3_6_FileHandling();
    // Without its configuration the library could show nothing and carry out nothing, so it does not claim
    // to.
    const std::string configuration = kivra::files::read(kAppConfigFile);
    if (configuration.empty()) {
        kivra::logError("startup", "There is no {} to read; the engine does not start", kAppConfigFile);
        return false;
    }
    kivra::Director& director = kivra::director();
    // A view that is already set is kept, and none is opened over it. Either way the director has
    // one before the core starts.
    if (!director.getView()) {
        director.setView(kivra::View::open(
            {.title = "Lobby", .size = kDefaultFrameSize, .attributes = getGLContextAttributes()}));
    }
    // The registry is moved out of the member, which is empty from here on; the temporary lasts
    // until start returns.
    start(std::exchange(registry_, {}), configuration);
    return true;
}

void AppDelegate::applicationDidEnterBackground() {
    kivra::director().stopAnimation();
    core::applicationDidEnterBackground();
    kivra::audio::pauseAll();
}

void AppDelegate::applicationWillEnterForeground() {
    kivra::director().startAnimation();
    core::applicationWillEnterForeground();
    kivra::audio::resumeAll();
}

void AppDelegate::applicationWillTerminate() {
    core::uninitCore();
}

}  // namespace startup
