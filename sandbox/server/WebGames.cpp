/*
 * Builds the pages of the web games from one HTML template and registers them with the server, and
 * adds a place where a test can put pages of its own. The game pages are formatted once, when
 * addWebGames runs, and each game's setting is pointed at its page. The test pages live in a map
 * that two handlers share: the control "page" writes to it and requests below the site's path read
 * from it, so a page must be put before it can be found.
 */
#include "sandbox/server/WebGames.h"

#include <fmt/format.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace table_server {
namespace {

struct WebGame {
    int gameTypeId;
    const char* title;
    /// The colour of the light behind the emblem.
    const char* glow;
    /// SVG, in a box from -100 to 100.
    const char* emblem;
};

// The ring's circumference is 2π × 68 ≈ 427.26, and a nineteenth of that is the dash length
// 22.487. Red dashes over the black ring therefore colour alternate pockets, and a single green
// dash, kept from repeating by the gap of 999, covers the first. Dashes start at three o'clock, so
// the turn of -99.47 degrees, a quarter turn and half a pocket, centres the green one at the top.
constexpr char kWheel[] = R"svg(
<circle r="97" fill="#5a2e17" stroke="#e3b64f" stroke-width="3"/>
<g fill="none" stroke-width="28" transform="rotate(-99.47)">
  <circle r="68" stroke="#16181d"/>
  <circle r="68" stroke="#c4252c" stroke-dasharray="22.487"/>
  <circle r="68" stroke="#178a4c" stroke-dasharray="22.487 999"/>
</g>
<g fill="none" stroke="#e3b64f" stroke-width="2"><circle r="82"/><circle r="54" fill="#3d1e0e"/></g>
<path d="M-24-24L24 24M24-24L-24 24" stroke="#e3b64f" stroke-width="7" stroke-linecap="round"/>
<circle r="12" fill="#f1d791"/>
<circle cx="42" cy="-54" r="7" fill="#f7f2e4"/>)svg";

constexpr char kReels[] = R"svg(
<rect x="-98" y="-58" width="196" height="116" rx="16" fill="#18212c" stroke="#e3b64f" stroke-width="3"/>
<g id="reel">
  <rect x="-27" y="-45" width="54" height="90" rx="7" fill="#f7f2e4"/>
  <path d="M-17-25h35v9L2 26h-14L5-14h-22z" fill="#c4252c"/>
</g>
<use href="#reel" x="-60"/><use href="#reel" x="60"/>
<g id="star"><path d="M0-98l4 10 11 1-8 7 2 11-9-6-9 6 2-11-8-7 11-1z" fill="#e3b64f"/></g>
<use href="#star" x="-44" y="5"/><use href="#star" x="44" y="5"/>)svg";

constexpr WebGame kWebGames[] = {
    {80192, "Live Vantor Roulette", "#13703f", kWheel},
    {80346, "Quava Madness Deluxe", "#6c3aa8", kReels},
};

// The links keep the same shares of the page's height at every size, so a script can find them.
constexpr char kStyle[] = R"css(
html { height: 100%; font: min(4.6vw, 3.4vh) "Roboto Condensed", sans-serif; color: #f7f2e4; }
body { height: 100%; margin: 0; text-align: center; -webkit-user-select: none;
       background: radial-gradient(circle at 50% 24%, var(--glow), #0b1016 85%); }
body > * { position: absolute; left: 0; right: 0; margin: 0 auto; }
svg { top: 5%; height: 36%; max-width: 80%; }
h1 { top: 44%; font-size: 1.8rem; color: #e3b64f; }
p { top: 53%; font-size: .85rem; opacity: .8; }
a { display: flex; align-items: center; justify-content: center; box-sizing: border-box; width: 16rem;
    height: 9%; border: .07rem solid #e3b64f; border-radius: .5rem; font-weight: bold; color: inherit;
    text-decoration: none; background: linear-gradient(#5f6a75, #33414f, #252f39); }
#deposit { top: 61.5%; color: #16181d; background: linear-gradient(#e9c676, #e3b64f, #a38339); }
#responsible { top: 73.5%; }
#lobby { top: 85.5%; })css";

// This is a format string, so a literal brace here would have to be doubled. The style sheet goes
// in as an argument, which fmt does not parse, and can keep its plain braces. The ids of the links
// tie them to their positions in kStyle.
constexpr char kPage[] = R"html(<!DOCTYPE html>
<html lang="en">
<meta charset="utf-8">
<title>{title}</title>
<style>{style}</style>
<body style="--glow: {glow}">
<svg viewBox="-100 -100 200 200">{emblem}</svg>
<h1>{title}</h1>
<p>The operator's game is played on this page.</p>
<a id="deposit" href="/portal/deposit">Deposit</a>
<a id="responsible" href="/portal/responsible-gaming">Responsible gaming</a>
<a id="lobby" href="/portal/lobby">Back to the lobby</a>
)html";

std::string pageOf(const WebGame& game) {
    return fmt::format(kPage, fmt::arg("title", game.title), fmt::arg("style", kStyle),
                       fmt::arg("glow", game.glow), fmt::arg("emblem", game.emblem));
}

// Both constants name the same place and must change together: find() cuts the length of "/site/"
// off a path, so "/site/a/b" is looked up as "a/b".
constexpr char kSite[] = "site";
constexpr std::string_view kSitePaths = "/site/";

/// The pages that a test has put, by their path below the site's.
struct SitePages {
    struct Page {
        std::string html;
        std::string location;
        /// The argument that names where to go; a site that has such a page is an open redirect.
        std::string redirectArgument;
        /// Where to go with the query that the page was asked with, as a rewrite rule sends a browser on.
        std::string queryTarget;
    };

    // The first filled field decides: redirectArgument, then queryTarget, then location. The path
    // must be at least as long as kSitePaths, since substr throws beyond the end.
    std::optional<SitePage> find(const Call& call) const {
        const auto page = pages.find(call.path().substr(kSitePaths.size()));
        if (page == pages.end()) return std::nullopt;
        const Page& found = page->second;
        if (!found.redirectArgument.empty())
            return SitePage{found.html, call.argument(found.redirectArgument)};
        // The target and the query are joined with nothing between them.
        if (!found.queryTarget.empty()) return SitePage{found.html, found.queryTarget + call.query()};
        return SitePage{found.html, found.location};
    }

    bool put(const JsonView& order) {
        const auto path = order["Path"].string();
        if (!path || path->empty()) return false;
        // The values follow the order of Page's members. A second order for the same path replaces
        // the whole page, so fields that it leaves out become empty.
        pages[*path] = {order["Html"].string().value_or(""), order["Location"].string().value_or(""),
                        order["RedirectsTo"].string().value_or(""),
                        order["PassesQueryTo"].string().value_or("")};
        return true;
    }

    std::map<std::string, Page> pages;
};

void addSite(Server& server) {
    auto pages = std::make_shared<SitePages>();
    // Each handler holds a share of the pages, which keeps them alive after this function returns.
    server.addSite(kSite, [pages](const Call& call) { return pages->find(call); });
    server.addControl("page", [pages](const JsonView& order) {
        return pages->put(order) ? std::optional(Json()) : std::nullopt;
    });
}

}  // namespace

void addWebGames(Casino& casino) {
    addSite(casino.server());
    for (const WebGame& game : kWebGames) {
        // The same name serves the page and makes up the URL, so the two cannot drift apart: type
        // 80192 gives "games/80192" and the base URL followed by "/games/80192".
        const std::string name = fmt::format("games/{}", game.gameTypeId);
        casino.server().addPage(name, "text/html; charset=utf-8", pageOf(game));
        casino.configuration().setAppSetting(game.gameTypeId, "Url", casino.server().baseUrl() + "/" + name);
    }
}

}  // namespace table_server
