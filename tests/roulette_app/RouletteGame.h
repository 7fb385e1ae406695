#pragma once

#include <gmock/gmock.h>

#include "tests/support/RouletteTable.h"

namespace roulette_app {

using test::kEuroRoulette;
using test::kRoulette;
using Stakes = test::RouletteTable::Stakes;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

inline constexpr std::int64_t kOpeningBalance = test::TableServer::kOpeningBalance;

/// A host and a player at one of the tables, which is not open yet. The chips are 0.50, 1, 5, 25 and 100,
/// with 1 chosen; a spin stakes from 1 to 500.
class RouletteGame : public testing::Test {
protected:
    explicit RouletteGame(int game = kRoulette) : table(host, game) {}

    void pressPopupButton(const std::string& caption) {
        ASSERT_TRUE(host.untilText(caption));
        host.wait(0.5);
        const test::Screen screen = host.dump();
        for (const test::ShownNode& node : screen.nodes()) {
            if (node.text == caption) return host.tapAt(node.box.middle());
        }
        FAIL() << "no button reads " << caption;
    }

    test::Host host;
    test::RouletteTable table;
    test::TableServer& server = host.server();
};

class BothRoulettes : public RouletteGame, public testing::WithParamInterface<int> {
protected:
    BothRoulettes() : RouletteGame(GetParam()) {}
};

}  // namespace roulette_app
