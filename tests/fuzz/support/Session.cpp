/*
 * Plays an input's steps against the running app. The probe records each HTTP request that is
 * published, and runFrame hands the record to the operator and publishes the answers after the
 * director's step. Frames of no length follow every step, so that exchanges of several requests
 * can finish without time passing.
 */
#include "tests/fuzz/support/Session.h"

#include <algorithm>
#include <utility>

#include "common/money/CurrencyFormatterEx.h"
#include "common/text/Utils.h"
#include "core/Core.h"
#include "engine/base/Log.h"
#include "engine/files/Files.h"
#include "engine/ui/Widget.h"
#include "sportService/SportConnector.h"
#include "startup/AppRegistry.h"
#include "tests/support/InitMessage.h"

namespace fuzz {
namespace {

namespace files = kivra::files;

/// Frames are long, so that a spin takes few.
constexpr float kLongFrame = 0.25f;
// At 0.25 seconds a frame, this bounds one wait to 60 long frames.
constexpr float kLongestWait = 15;
constexpr std::size_t kMostSteps = 60;
/// Enough short frames for a game to fetch its configuration, log in and join.
constexpr int kFramesAfterStep = 10;

/// The operator stands in for the network service.
std::string configurationWithoutNetwork() {
    // Framework registers a creator for "TestApp", so a test app starts in the network service's
    // place and the requests are left to the probe's record.
    std::string text = files::read("RudoruDivor/AppConfig.json");
    common::Utils::replaceStr(text, "core.Network", "TestApp");
    return text;
}

void sendAsHost(const std::string& text) {
    sport_service::SportConnector::GetInstance()->messageFromSport(text);
}

kivra::Node* nthTouchableWidget(std::size_t index) {
    std::vector<kivra::NodeReport> nodes = stage().dump();
    std::erase_if(nodes, [](const kivra::NodeReport& report) {
        const auto* widget = dynamic_cast<kivra::ui::Widget*>(report.node);
        return !widget || !widget->isTouchEnabled();
    });
    // The remainder makes every index valid: 7 among three widgets picks the one at index 1.
    return nodes.empty() ? nullptr : nodes[index % nodes.size()].node;
}

}  // namespace

Session::Session()
    : framework_(startup::appRegistry(), configurationWithoutNetwork()),
      requests_(framework_.probe().record<http_communication::HttpNetworkRequest>()) {
    common::CurrencyFormatterEx::GetInstance()->init(files::read("RudoruDivor/CurrencyConfig.json"));
    // Runs the first frames, which must come after the probe has begun to record.
    wait(0);
}

Session::~Session() {
    // Changes to an empty scene while the framework still lives, as framework_ is destroyed only
    // after this body.
    kivra::director().runScene(kivra::create<kivra::Scene>());
    kivra::director().step(0);
}

void Session::play(const json::Value& steps) {
    const auto all = json::elements(steps);
    for (const json::Value& step : all.first(std::min(all.size(), kMostSteps))) {
        // No frame runs between the members of one step, unless one of them is a wait.
        for (const auto& [name, argument] : json::members(step)) perform(textOf(name), argument);
        wait(0);
    }
}

void Session::perform(const std::string& name, const json::Value& argument) {
    if (name == "init") {
        const int game = json::as<int>(argument).value_or(0);
        sendAsHost(test::InitMessage{.game = game, .gameBaseUrl = Operator::kBaseUrl}.json());
    } else if (name == "host") {
        sendAsHost(textOf(argument));
    } else if (name == "tap") {
        tap(argument);
    } else if (name == "wait") {
        // A value that is no number counts as 0, and a negative one adds no long frames.
        wait(std::min(json::as<float>(argument).value_or(0), kLongestWait));
    } else if (name == "draw") {
        kivra::director().drawIfChanged();
    } else if (name == "late") {
        late_ = argument.IsTrue();
    } else if (name == "background") {
        argument.IsTrue() ? core::applicationDidEnterBackground() : core::applicationWillEnterForeground();
    } else {
        // Any unknown name lands here, and its answer stays queued until a request for that
        // endpoint comes.
        operator_.answerNext(name, argument);
    }
}

void Session::tap(const json::Value& target) {
    const kivra::Node* node =
        target.IsUint() ? nthTouchableWidget(target.GetUint()) : stage().find(textOf(target));
    if (!node) return kivra::logDebug("fuzz", "Nothing to tap at {}", textOf(target));
    stage().tapAt(node->getWorldBox().middle());
}

void Session::wait(float seconds) {
    for (int frame = 0; frame < kFramesAfterStep; ++frame) runFrame(0);
    // Rounds up to whole frames: 0.3 seconds take two.
    for (; seconds > 0; seconds -= kLongFrame) runFrame(kLongFrame);
}

void Session::runFrame(float seconds) {
    kivra::director().step(seconds);
    // Requests stay in the record meanwhile, and are all answered in the first frame after the
    // hold ends.
    if (late_) return;
    // The record is emptied before the loop, because publishing an answer may add new requests to
    // it.
    for (const auto& request : std::exchange(requests_, {})) core().publish(operator_.answer(request));
}

}  // namespace fuzz
