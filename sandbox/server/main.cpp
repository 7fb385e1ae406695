// The table server: a stand-in for the operator's game server, for `./dev play` and the tests.
//
// It prints its base URL as its only line of output, and serves until its standard input ends, so that
// it never outlives the process that started it.

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "sandbox/server/Casino.h"
#include "sandbox/server/Regulator.h"
#include "sandbox/server/WebGames.h"
#include "sandbox/server/blackjack/Table.h"
#include "sandbox/server/roulette/Roulette.h"

namespace {

constexpr int kRoulette = 20108;
constexpr int kEuroRoulette = 20112;
constexpr int kBlackjack = 20207;
constexpr int kPerfectBlackjack = 20216;

void exitWhenInputEnds() {
    while (std::getchar() != EOF) {
    }
    std::_Exit(EXIT_SUCCESS);
}

}  // namespace

int main() {
    using namespace table_server;

    Server server;
    if (server.baseUrl().empty()) {
        std::fputs("table_server: no free port on loopback\n", stderr);
        return EXIT_FAILURE;
    }

    Casino casino(server);
    casino.addGame(kRoulette, std::make_unique<Roulette>(Roulette::kSmallWheel));
    casino.addGame(kEuroRoulette, std::make_unique<Roulette>(Roulette::kEuropeanWheel));
    casino.addGame(kBlackjack, std::make_unique<blackjack::Table>(blackjack::SideBets::None));
    casino.addGame(kPerfectBlackjack, std::make_unique<blackjack::Table>(blackjack::SideBets::Pairs));
    addWebGames(casino);
    Regulator regulator(casino);

    std::signal(SIGPIPE, SIG_IGN);
    std::puts(server.baseUrl().c_str());
    std::fflush(stdout);
    std::thread(exitWhenInputEnds).detach();
    server.run();
}
