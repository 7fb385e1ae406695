/*
 * Runs each input in the same process: state left by the last one is cleared, fuzz::run gets the
 * bytes, and the frame's objects are released. The stage itself is kept throughout, and only its
 * folder is emptied. The helpers give targets one way to read JSON and to report a broken promise.
 */
#include "tests/fuzz/support/Target.h"

#include <cstdint>
#include <cstdlib>

#include "common/model/CommonModel.h"
#include "common/money/CurrencyFormatterEx.h"
#include "common/url/UrlProcessor.h"
#include "engine/base/Log.h"
#include "engine/files/Files.h"
#include "engine/files/Json.h"
#include "roulette_app/LangManager.h"
#include "slider_lobby/LangManager.h"
#include "slidergame_app/UserDataPreserver.h"
#include "sliderwebgame/SettingsProvider.h"
#include "sportService/SportConnector.h"
#include "sportService/client/Tracker.h"
#include "tests/support/Stage.h"
#include "ui_factory_app/FactoryLocalizator.h"

namespace fuzz {
namespace {

test::Stage* openStage() {
    // Never deleted, so no destructor of the stage runs while the process exits.
    auto* const opened = new test::Stage;
    kivra::setLogSink({});
    // Logging stays silent unless FUZZ_LOG is set, whatever its value.
    if (!std::getenv("FUZZ_LOG")) kivra::setLogSink([](auto, auto, auto) {});
    return opened;
}

template <class... Singletons>
void destroy() {
    (Singletons::DestroyInstance(), ...);
}

/// A finding must show again when its input is run alone.
void forgetLastInput() {
    // These are made anew at their next use. The SportConnector keeps its instance and is given a
    // fresh state instead.
    destroy<common::CommonModel, common::CurrencyFormatterEx, common::UrlProcessor, roulette_app::LangManager,
            slider_lobby::LangManager, slidergame_app::UserDataPreserver, sliderwebgame::SettingsProvider,
            sport_service::Tracker, ui_factory_app::FactoryLocalizator>();
    *sport_service::SportConnector::GetInstance() = {};
    kivra::files::remove(stage().folder());
    // The removal takes the folder itself as well, so it has to be made again for the next input's
    // files.
    kivra::files::createFolder(stage().folder());
    kivra::files::setSearchPaths({});
}

}  // namespace

test::Stage& stage() {
    static test::Stage* const instance = openStage();
    return *instance;
}

void replaceResource(const std::string& name, std::string_view content) {
    stage().writeFile(name, content);
    // The writable folder becomes the only search path, so the file just written is the one found.
    kivra::files::setSearchPaths({stage().folder()});
}

void require(bool promise, common::Place place) {
    if (promise) return;
    fmt::print(stderr, "{}:{}: a promise is broken\n", place.file, place.line);
    // An abort is what libFuzzer reports as a crash, and unlike assert it also works with NDEBUG.
    std::abort();
}

json::Document parse(std::string_view text) {
    json::Document document;
    kivra::parseJson(text, document);
    return document;
}

std::string textOf(const json::Value& value) {
    // A string gives its bare text and anything else its JSON, so "5" and 5 both give 5.
    return value.IsString() ? *json::as<std::string>(value) : json::toText(value);
}

std::string textOf(const json::Value& object, std::string_view name) {
    const json::Value* member = json::find(object, name);
    // A missing member and an empty string look the same to the caller.
    return member ? textOf(*member) : "";
}

}  // namespace fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::forgetLastInput();
    fuzz::run({reinterpret_cast<const char*>(data), size});
    kivra::releaseFrameObjects();
    return 0;
}
