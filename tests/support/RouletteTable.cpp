/*
 * Plays a roulette table through Host and reads the results from three places: the screen for the
 * ball, the history and the chips, the server's recorded requests for the stakes, and the server's
 * configuration for the layout. A number is fixed on the server before the spin that is to use it,
 * and spin() returns once the "EndRound" message has come.
 */
#include "tests/support/RouletteTable.h"

#include <fmt/format.h>

#include <algorithm>
#include <numbers>

#include "sandbox/server/Json.h"

namespace test {
namespace {

using table_server::JsonView;

// As they are printed on the wheels, clockwise.
const std::vector kSmallWheel{0, 5, 12, 3, 10, 1, 8, 9, 2, 7, 6, 11, 4};
const std::vector kEuropeanWheel{0, 32, 15, 19, 4, 21, 2,  25, 17, 34, 6,  27, 13, 36, 11, 30, 8, 23, 10,
                                 5, 24, 16, 33, 1, 20, 14, 31, 9,  22, 18, 29, 7,  28, 12, 35, 3, 26};

constexpr double kSettleSeconds = 0.3;
/// In pockets, from a pocket's middle.
constexpr double kBallTolerance = 0.1;

}  // namespace

kivra::Vec2 RouletteTable::cell(const std::string& bet) const {
    return host_.dump()["cell_position_container/" + bet].box.middle();
}

void RouletteTable::bet(const std::vector<std::string>& bets) {
    for (const std::string& bet : bets) host_.tap("cell_position_container/" + bet);
    host_.wait(kSettleSeconds);
}

void RouletteTable::chooseChip(int index) {
    host_.tap("button_stake_selected");
    // The first tap opens the choice of chips, which needs this time before one of them can be
    // tapped.
    host_.wait(kSettleSeconds);
    host_.tap(fmt::format("Button_{}", index));
    host_.wait(kSettleSeconds);
}

void RouletteTable::fixNumber(int number) {
    host_.server().controlGame(game_, fmt::format(R"({{"Numbers": [{}]}})", number));
}

void RouletteTable::spin(const std::string& button) {
    host_.tap(button);
    host_.until("EndRound");
}

void RouletteTable::spinTo(int number, const std::string& button) {
    fixNumber(number);
    spin(button);
}

void RouletteTable::newGame() {
    host_.tap("btn_new_game");
    host_.wait(1);
}

int RouletteTable::numberUnderBall() const {
    // Ball and wheel come from one dump, so both positions belong to the same instant.
    const Screen screen = host_.dump();
    return numberAt(screen["ball"], screen["bg_roulette_wheel_2"]);
}

int RouletteTable::numberUnderCloseUpBall() const {
    const Screen screen = host_.dump();
    return numberAt(screen["mini_ball"], screen["bg_mini_roulette_wheel"]);
}

int RouletteTable::numberAt(const ShownNode& ball, const ShownNode& pockets) const {
    const std::vector<int>& wheel = game_ == kRoulette ? kSmallWheel : kEuropeanWheel;
    const kivra::Vec2 fromAxle = ball.box.middle() - pockets.box.middle();
    // atan2 with x before y measures clockwise from straight up, in the direction in which the
    // wheels are listed. Taking off the wheel's own angle gives the place on the wheel: a ball at
    // the far right, a quarter turn, on a wheel turned by 90 degrees is at 0.25 - 0.25 = 0, the
    // first pocket.
    const double turns = std::atan2(fromAxle.x, fromAxle.y) / (2 * std::numbers::pi) - pockets.angle / 360;
    // Subtracting the floor brings negative turns into range: -0.25 becomes 0.75.
    const double pocket = (turns - std::floor(turns)) * wheel.size();
    // A ball between pockets gives -1. Half a turn on the 37 pockets is 18.5, which is 0.5 from
    // the nearest middle.
    if (std::abs(pocket - std::round(pocket)) > kBallTolerance) return -1;
    // Just short of a full turn rounds up to the size: 12.95 of 13 pockets gives 13, and the
    // remainder brings it back to 0.
    return wheel[std::lround(pocket) % wheel.size()];
}

std::vector<int> RouletteTable::history() const {
    std::vector<int> numbers;
    for (const ShownNode& label : host_.dump().within("bg_history")) {
        // Nodes without text are passed over, since stoi() throws on an empty string.
        if (!label.text.empty()) numbers.push_back(std::stoi(label.text));
    }
    return numbers;
}

std::vector<std::string> RouletteTable::stacks() const {
    std::vector<std::string> bets;
    for (const ShownNode& node : host_.dump().within("bets_container")) {
        bets.push_back(node.path.substr(node.path.rfind('/') + 1));
    }
    std::erase(bets, "bets_container");
    // unique() removes only neighbours that are equal, so the names must be sorted first. Several
    // chips on one bet then give its name once.
    std::ranges::sort(bets);
    bets.erase(std::unique(bets.begin(), bets.end()), bets.end());
    return bets;
}

RouletteTable::Stakes RouletteTable::lastStakes() const {
    const std::vector<std::string> spins = requestsWithCode(1001);
    Stakes stakes;
    if (spins.empty()) return stakes;
    for (const auto& [bet, amount] : JsonView::parse(spins.back())["Request"]["Bets"].members()) {
        // An amount that is not a whole number shows up as -1, so a comparison with real stakes
        // fails visibly.
        stakes[bet] = amount.integer().value_or(-1);
    }
    return stakes;
}

std::map<std::string, std::vector<int>> RouletteTable::layout() const {
    const std::string answer = host_.server().post(
        "/configurations", fmt::format(R"([{{"ID": "CASINO/FC/RGL/GTID/{}/GL"}}])", game_));
    std::map<std::string, std::vector<int>> layout;
    for (const auto& [bet, numbers] : JsonView::parse(answer).elements().at(0)["C"]["Bets"].members()) {
        // The entry is made by the first number, so a bet with an empty list does not appear in
        // the result.
        for (const JsonView& number : numbers.elements())
            layout[bet].push_back(static_cast<int>(*number.integer()));
    }
    return layout;
}

std::vector<std::string> RouletteTable::requestsWithCode(int code) const {
    std::vector<std::string> bodies;
    for (const TableServer::Request& request : host_.server().requests("message")) {
        // A request without a whole-number code gives an empty optional, which equals no code, and
        // is left out.
        if (JsonView::parse(request.body)["Request"]["Code"].integer() == code)
            bodies.push_back(request.body);
    }
    return bodies;
}

}  // namespace test
