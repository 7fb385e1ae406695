// PLAYER_SEED and PLAYER_ROUNDS choose another run, and PLAYER_LAUNCHER another build of the library:
//
//     PLAYER_SEED=7 PLAYER_ROUNDS=500 PLAYER_LAUNCHER=../../asan/bin/play build/release/bin/whole_tests

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "tests/whole/RandomPlayer.h"

namespace whole {
namespace {

// Only an unset variable yields the default; one set to nothing comes back empty.
std::string setting(const char* name, const char* otherwise) {
    const char* value = std::getenv(name);
    return value ? value : otherwise;
}

// One player lives through all the rounds, so a later round depends on those before it and is
// replayed from the first.
TEST(RandomPlayer, NeverLosesARoundOrACent) {
    const auto seed = static_cast<std::uint32_t>(std::stoul(setting("PLAYER_SEED", "1")));
    const int rounds = std::stoi(setting("PLAYER_ROUNDS", "20"));
    fmt::print("PLAYER_SEED={}\n", seed);
    // Flushed at once, so that the seed is known even if the process dies in a round.
    std::fflush(stdout);

    RandomPlayer player(seed, setting("PLAYER_LAUNCHER", "play"));
    int played = 0;
    while (played < rounds && player.playRound()) ++played;

    // A failing round is not counted: a failure in the fourth prints 3 of 20.
    if (HasFailure()) fmt::print("{}--- on screen\n{}", player.journal().latest(), player.describeScreen());
    fmt::print("{} of {} rounds\n{}", played, rounds, player.journal().summary());
    std::fflush(stdout);
}

}  // namespace
}  // namespace whole
