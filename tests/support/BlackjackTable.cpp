/*
 * Plays a blackjack table through Host: it taps nodes by name and turns screen dumps into short
 * strings that a test can compare. Dealing and deciding end in settle(), which waits for a still
 * screen on which the player can act, so that row(), chips() and band() read a finished table. No
 * state of the round is kept here; each reader takes a fresh dump.
 */
#include "tests/support/BlackjackTable.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdio>
#include <utility>

namespace test {
namespace {

constexpr const char* kBands[] = {"DecisionWidget", "InsuranceWidget", "StakeWidget"};
constexpr char kDialog[] = "pnlContainer";
/// Longer than any pause within the table's animations.
constexpr double kRestSeconds = 0.6;

/// "9C" for a node named "card_07c.png", "XX" for "card_back", and nothing for any other.
std::string codeOf(const ShownNode& node) {
    // Without a slash, rfind() gives npos, and adding 1 wraps to 0, so the whole path is the name.
    const std::string name = node.path.substr(node.path.rfind('/') + 1);
    unsigned index = 0;
    // Thirteen cards to a suit: index 7 gives 7 % 13 = 7, the '9', and 7 / 13 = 0, the 'C'. Index
    // 25 gives "AD".
    if (std::sscanf(name.c_str(), "card_%2uc.png", &index) == 1)
        return {"23456789TJQKA"[index % 13], "CDHS"[index / 13]};
    return name == "card_back" ? "XX" : "";
}

bool offersSomething(const Screen& screen) {
    return screen.shows("MinLabel") || screen.shows(kDialog) ||
           std::ranges::any_of(kBands, [&](const char* band) { return screen.shows(band); });
}

}  // namespace

void BlackjackTable::crashAndReturn() {
    host_.kill();
    // kill() has left no process to stop, so this only starts one, on the same data folder and
    // server.
    host_.restart();
    host_.init(game_);
    host_.untilText("has been restored");
    settle();
}

void BlackjackTable::stackShoe(const std::string& cards, bool splitDealsAtOnce) {
    host_.server().controlGame(
        game_, fmt::format(R"({{"Shoe":"{}","SplitDealsAtOnce":{}}})", cards, splitDealsAtOnce));
}

void BlackjackTable::bet(const std::string& spot, int chips) {
    for (int chip = 0; chip < chips; ++chip) host_.tap(spot);
    host_.wait(0.5);
}

void BlackjackTable::deal(const std::string& cards) {
    stackShoe(cards);
    play("DealButton");
}

void BlackjackTable::play(const std::string& button) {
    // Counted before the tap, because the tap itself runs a frame in which the answer may already
    // arrive. Older answers stay in the host's list, so only a higher count proves a new one.
    const int answers = host_.count("\"Balance\"");
    host_.tap(button);
    host_.untilTrue([&] { return host_.count("\"Balance\"") > answers; });
    settle();
}

void BlackjackTable::press(const std::string& button) {
    host_.tap(button);
    settle();
}

void BlackjackTable::settle() {
    std::string before;
    host_.untilTrue([&] {
        host_.wait(kRestSeconds);
        const Screen screen = host_.dump();
        // exchange() stores the new description and hands back the previous one. On the first pass
        // that is empty, so a screen with content needs at least two dumps, 0.7 s apart with
        // untilTrue()'s own step.
        const std::string last = std::exchange(before, screen.describe());
        return last == before && offersSomething(screen);
    });
}

std::string BlackjackTable::row(const std::string& name) {
    const Screen screen = host_.dump();
    std::vector<ShownNode> nodes = screen.within(name + "/cards");
    // The left edge decides, not the dump's order, which only breaks ties.
    std::ranges::stable_sort(nodes, {}, [](const ShownNode& node) { return node.box.minX(); });
    std::vector<std::string> words;
    for (const ShownNode& node : nodes) {
        if (const std::string code = codeOf(node); !code.empty()) words.push_back(code);
    }
    for (const ShownNode& plate : screen.all(name + "/value/text")) words.push_back("= " + plate.text);
    return fmt::format("{}", fmt::join(words, " "));
}

std::string BlackjackTable::chips(int hand) {
    const Screen screen = host_.dump();
    std::vector<std::string> stacks;
    for (const char* stack : {"dealers_pair", "players_pair", "insurance", "stake"}) {
        for (const ShownNode& label : screen.all(fmt::format("chips{}/{}/amount/text", hand, stack))) {
            stacks.push_back(fmt::format("{} {}", stack, label.text));
        }
    }
    return fmt::format("{}", fmt::join(stacks, ", "));
}

std::string BlackjackTable::band() {
    const Screen screen = host_.dump();
    std::vector<std::string> texts;
    for (const char* band : kBands) {
        for (const ShownNode& node : screen.within(band)) {
            if (!node.text.empty()) texts.push_back(node.text);
        }
    }
    return fmt::format("{}", fmt::join(texts, "|"));
}

std::vector<std::string> BlackjackTable::requests() const {
    std::vector<std::string> bodies;
    for (const auto& request : host_.server().requests("message")) bodies.push_back(request.body);
    return bodies;
}

}  // namespace test
