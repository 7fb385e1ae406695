#pragma once

#include <gmock/gmock.h>

#include "tests/support/BlackjackTable.h"

namespace bj_app {

using test::BlackjackTable;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

/// A player who has joined the plain table, and is about to bet.
class AtTheTable : public testing::Test {
protected:
    static constexpr int kGame = BlackjackTable::kBlackjack;

    AtTheTable() { table.open(); }

    /// Bets 5.00 and deals.
    void deal(const std::string& shoe) {
        table.bet();
        table.deal(shoe);
    }

    /// Taps a button and runs until a dialog with this text is at rest.
    void tapInto(const std::string& button, const std::string& text) {
        host.tap(button);
        host.untilText(text);
        table.settle();
    }

    /// What the player has won since the start, in cents.
    std::int64_t winnings() const { return server.balance() - server.kOpeningBalance; }

    test::Host host;
    test::TableServer& server = host.server();
    BlackjackTable table{host};
};

}  // namespace bj_app
