// The web games, without a browser: their configuration, the interceptors, and the URLs that a page goes to.
// An input is an object: the file of "interceptors", a Session's "steps", and the "pages" to visit after
// them.

#include "common/files/FileHelper.h"
#include "common/files/ResourceLoader.h"
#include "tests/fuzz/support/Session.h"
#include "web_view/Model.h"
#include "web_view/View.h"

namespace fuzz {
namespace {

/// The running game hears what this web view catches, as it would from its own.
void browse(Session& session, std::span<const json::Value> pages) {
    core::ICore& core = session.core();
    web_view::Model model(core);
    web_view::View view(model);
    model.setView(&view);
    view.init(*common::FileHelper::createResourceLoader(&core, false), core.getAppConfig(), false);

    for (const json::Value& page : pages) {
        model.setProperties({{"url", "https://example.com/game"}, {"gameMode", "1"}});
        if (model.onShouldStartLoading({textOf(page)})) model.onFinishLoading(textOf(page));
        session.wait(0);
    }
}

}  // namespace

void run(std::string_view input) {
    const json::Document document = parse(input);
    if (const json::Value* interceptors = json::find(document, "interceptors")) {
        replaceResource("RudoruDivor/System/interceptorsConfig.json", textOf(*interceptors));
    }
    Session session;
    session.play(parse(textOf(document, "steps")));
    browse(session, json::elements(document, "pages"));
}

}  // namespace fuzz
