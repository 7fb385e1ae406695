#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "tests/support/Host.h"
#include "tests/whole/Controls.h"
#include "tests/whole/Dice.h"
#include "tests/whole/Journal.h"
#include "tests/whole/Ledger.h"

namespace whole {

/// A host, its server and a finger, with everything that passes between them on record.
class Visit {
public:
    /// What the betting app knows.
    struct Heard {
        std::int64_t balance = -1;
        /// "EndRound" has come since the server's latest round began.
        bool endOfRound = false;
        bool wantsCashier = false;
        /// Nothing will happen before the next init.
        bool needsInit = true;
    };

    Visit(std::uint32_t seed, const std::string& launcher);

    /// Lets game time pass, and takes in what the library has told the host meanwhile.
    void wait(double seconds);
    /// Takes in what it has told the server. Due before the next touch.
    void updateLedger();
    test::Screen look() { return host.dump(); }

    /// Lifts the finger, which may change what there is to press, and tells what there is.
    std::vector<Control> reach();
    /// Lifts the finger first, if it is down. No time passes.
    void press(kivra::Vec2 point, const std::vector<Control>& controls);
    void lift();
    void tap(const Control& control, const std::vector<Control>& controls);

    void init(const test::InitMessage& message);
    /// For one of the four tables, with only those on offer.
    test::InitMessage someInit();
    void restart();
    kivra::Size screenSize() const { return size_; }

    test::Host host;
    Dice dice;
    Journal journal;
    Ledger ledger{journal};
    Heard heard;
    std::set<std::int64_t> gamesJoined;
    std::string sso = "sso";
    std::string account = "player";
    /// The player's, whose amounts alone may be on screen.
    std::string currency = "EUR";
    bool mayBeLate = false;

private:
    void hear(const std::string& message);
    /// Fails the run on a round message out of pair: each table says StartRound and then EndRound once a
    /// round.
    void hearRound(const table_server::JsonView& parts, const std::string& state);

    /// The tables that have refused a state since the ledger was last brought up to date.
    std::vector<int> refusedStates_;
    /// The tables whose round the host has heard begin and not yet end, in this process.
    std::set<std::int64_t> roundsOpen_;

    /// Since the last `updateLedger`, which holds them against the wallet.
    std::vector<std::int64_t> balancesTold_;
    kivra::Size size_{640, 976};
    std::optional<kivra::Vec2> finger_;
    std::vector<Move> underFinger_;
    bool answersUnderFinger_ = false;
};

}  // namespace whole
