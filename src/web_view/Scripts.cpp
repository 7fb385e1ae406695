/*
 * Joins two halves of a JavaScript text around the caller's filter entries, which land inside an
 * object literal that the script's own window.open looks up by window name.
 */
#include "web_view/Scripts.h"

namespace web_view::scripts {
namespace {

// The early return on a second run keeps realOpen from being set to the replacement, which would
// then call itself without end.
constexpr char kBeforeFilters[] = R"js(try{ function initKivraCasinoAPI() {
    if (window.kivraSignal) return;
    window.realOpen = window.open;

    window.kivraSignal = function (data) {
        if (!window.kivraNotifier) {
            window.kivraNotifier = document.createElement('iframe');
            window.kivraNotifier.style.display = 'none';
            document.body.appendChild(window.kivraNotifier);
        }
        window.kivraNotifier.src = 'zavoex://?casinowebapi&' + data;
    };

    function absolutePath(href) {
        var link = document.createElement('a');
        link.href = href;
        return link.protocol + '//' + link.host + link.pathname + link.search + link.hash;
    }

    window.open = function (URL, name, specs, replace) {
        var filters = {'': null)js";

constexpr char kAfterFilters[] = R"js(};
        var filter = filters[name];
        var absolute = absolutePath(URL);
        if (!(filter instanceof RegExp && filter.test(absolute))) {
            return window.realOpen(URL, name, specs, replace);
        }
        window.kivraSignal('openurl=' + encodeURIComponent(absolute));
        return null;
    };
}
initKivraCasinoAPI(); }catch(e){};)js";

}  // namespace

// The first half ends after `'': null`, so entries need a comma before them: `'pay': /x/` yields
// `{'': null,'pay': /x/}`.
std::string bridge(const std::string& filters) {
    return kBeforeFilters + (filters.empty() ? "" : "," + filters) + kAfterFilters;
}

}  // namespace web_view::scripts
