/*
 * Describes the tables as data, so that one player can go through them all with the same code. Two
 * builders fill in what tables of a kind have in common. The list is built on the first call and
 * handed out as a span over static storage, so a pointer to an entry stays valid while the program
 * runs.
 */
#include "bench/Tables.h"

#include <fmt/core.h>

#include <utility>

namespace bench {
namespace {

// The order of the choices settles the play, since the player takes the first on offer: a hand is
// split if it can be, else doubled, and stands only when neither is offered.
Table blackjack(std::string name, int id, std::string scene, std::string lobbyButton, Table::Controls spots) {
    return {.name = std::move(name),
            .id = id,
            .scene = std::move(scene),
            .lobbyButton = std::move(lobbyButton),
            .round = "deal",
            .spots = std::move(spots),
            .playButton = "DealButton",
            .choices = {"btn_Yes", "btn_split", "btn_double", "btn_stand"},
            .clearButton = "NewStakeButton",
            // Two pairs, insurance, a split with both hands doubled, and a dealer who draws five cards.
            .busyRound = R"({"Shoe": "8H AC 8D AS 3S QD 2C KH 2H 2D 6S 2S 3D"})"};
}

/// The player covers every number, and makes outside and line bets.
Table roulette(std::string name, int id, std::string scene, std::string lobbyButton, int highestNumber) {
    // "red_0" comes first and so serves as the single bet. With these eleven, a highest number of
    // 12 makes 23 spots and one of 36 makes 47.
    Table::Controls spots{"red_0",  "black_0",  "even_0",   "odd_0",   "half_0",  "half_1",
                          "zero_0", "column_0", "street_0", "split_0", "corner_0"};
    for (int number = 1; number <= highestNumber; ++number) spots.push_back(fmt::format("single_{}", number));
    for (std::string& spot : spots) spot.insert(0, "cell_position_container/");
    // The choices are left empty, so a round goes from the play button straight to waiting for the
    // clear button.
    return {.name = std::move(name),
            .id = id,
            .scene = std::move(scene),
            .lobbyButton = std::move(lobbyButton),
            .round = "spin",
            .spots = std::move(spots),
            .playButton = "btn_spin",
            .clearButton = "btn_new_game",
            .busyRound = R"({"Numbers": [1]})"};
}

}  // namespace

std::span<const Table> tables() {
    static const Table all[] = {
        blackjack("blackjack", 20207, "SceneBj", "btn_slider_blackjack", {"AddChipButton"}),
        blackjack("perfect blackjack", 20216, "ScenePerfectBlackJack", "btn_slider_perfect_blackjack",
                  {"AddChipButton", "AddPlayersSideChipButton", "AddDealersSideChipButton"}),
        roulette("roulette", 20108, "SceneRoulette", "btn_slider_roulette", 12),
        roulette("European roulette", 20112, "SceneEuroRoulette", "btn_slider_euro_roulette", 36),
    };
    return all;
}

}  // namespace bench
