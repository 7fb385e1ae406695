#pragma once

#include <gmock/gmock.h>

#include <chrono>
#include <thread>

#include "engine/render/Image.h"
#include "tests/support/Host.h"
#include "tests/support/WebSite.h"

namespace sliderwebgame {

inline constexpr int kLiveRoulette = 80192;
inline constexpr int kSlot = 80346;
inline constexpr int kRoulette = 20108;

/// The Java host and the real browser, with a site for the pages that the table server does not have.
struct WebGame {
    explicit WebGame(test::HostOptions options = {}) : host(std::move(options)) {}

    void setUrl(const std::string& url) {
        host.server().setAppSettings(kLiveRoulette, R"({"Url": ")" + url + "\"}");
    }
    /// Opens the live roulette on a page of the test's own.
    void open(const std::string& html) {
        setUrl(site.put("/game", html));
        host.open(kLiveRoulette);
    }

    /// Taps the middle of the page's width, that share of its height from its top.
    void tapPage(float share = 0.5f) {
        const kivra::Rect page = host.dump()["WebView/page"].box;
        host.tapAt(page.origin + page.size.at({0.5f, 1 - share}));
    }
    bool hears(const std::string& text, int times = 1) {
        // Game time does not wait for a beacon.
        return host.untilTrue([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            return site.countSaid(text) >= times;
        });
    }
    kivra::Image screen() {
        host.shot(host.dataFolder() + "screen.png");
        return kivra::Image::load(host.dataFolder() + "screen.png");
    }

    test::WebSite site;
    test::Host host;
};

}  // namespace sliderwebgame
