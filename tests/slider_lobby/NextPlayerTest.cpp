// A second player on the same device, whose currency the configuration gives no symbol.

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "tests/support/BlackjackTable.h"
#include "tests/support/RouletteTable.h"

namespace slider_lobby {
namespace {

using test::BlackjackTable;
using test::Host;
using test::RouletteTable;

struct Game {
    int id;
    const char* button;
    const char* scene;
    bool isRoulette;
};

constexpr Game kGames[] = {
    {BlackjackTable::kBlackjack, "btn_slider_blackjack", "SceneBj", false},
    {BlackjackTable::kPerfectBlackjack, "btn_slider_perfect_blackjack", "ScenePerfectBlackJack", false},
    {test::kRoulette, "btn_slider_roulette", "SceneRoulette", true},
    {test::kEuroRoulette, "btn_slider_euro_roulette", "SceneEuroRoulette", true},
};

/// The texts on screen that hold the symbol.
std::vector<std::string> textsWith(Host& host, std::string_view symbol) {
    std::vector<std::string> texts;
    const test::Screen screen = host.dump();
    for (const test::ShownNode& node : screen.nodes()) {
        if (node.text.find(symbol) != std::string::npos) texts.push_back(node.path + ": " + node.text);
    }
    return texts;
}

void visit(Host& host, const Game& game) {
    if (host.shows(game.scene)) return;
    host.tap(game.button);
    host.until(fmt::format(R"("Initialized","GameType":{})", game.id));
    host.wait(1);
}

/// Plays a round that wins, and gives the table's limit, the stake and the win as the player saw them.
std::vector<std::string> playAndRead(Host& host, const Game& game) {
    if (game.isRoulette) {
        RouletteTable table(host, game.id);
        table.bet({"red_0"});
        const std::vector<std::string> texts = {host.textOf("label_min"), host.textOf("label_total_bet")};
        table.spinTo(3);
        return {texts[0], texts[1], table.totalWin()};
    }
    BlackjackTable table(host, game.id);
    table.bet();
    const std::vector<std::string> texts = {host.textOf("MinLabel"), host.textOf("chips0/stake/amount/text"),
                                            host.textOf("label_total_bet")};
    table.deal("AH 9C KD 8S");
    return {texts[0], texts[1], texts[2], host.textOf("label_prize")};
}

/// A login at the plain blackjack, with the four tables on the bar, where there is room for all.
test::InitMessage login(const Host& host, const std::string& account, const std::string& currency) {
    test::InitMessage init = host.initMessage(BlackjackTable::kBlackjack);
    init.offeredGames.clear();
    for (const Game& game : kGames) init.offeredGames.push_back(game.id);
    init.account = init.sso = account;
    init.currency = currency;
    return init;
}

/// What playAndRead gives where amounts read "<symbol>1.00".
std::vector<std::string> shownWith(const Game& game, const std::string& symbol) {
    if (game.isRoulette) return {"MIN: " + symbol + "1.00", "Total bet: " + symbol + "1.00", symbol + "2.00"};
    return {"MIN: " + symbol + "1.00", symbol + "5.00", "Total bet: " + symbol + "5.00", symbol + "12.50"};
}

TEST(NextPlayer, SeesEveryAmountInTheCodeOfHisOwnCurrencyAndNeverTheSymbolOfTheOneBefore) {
    Host host;
    host.open(login(host, "first", "GBP"));
    for (const Game& game : kGames) {
        visit(host, game);
        EXPECT_EQ(playAndRead(host, game), shownWith(game, "£")) << game.scene;
    }

    host.send(R"({"MsgID":"2","GameState":{"State":"logout"}})");
    host.wait(1);
    host.open(login(host, "next", "NZD"));
    for (const Game& game : kGames) {
        SCOPED_TRACE(game.scene);
        visit(host, game);
        EXPECT_THAT(textsWith(host, "£"), testing::IsEmpty());
        EXPECT_EQ(playAndRead(host, game), shownWith(game, "NZD\u00a0"));
        EXPECT_THAT(textsWith(host, "£"), testing::IsEmpty());
    }
}

}  // namespace
}  // namespace slider_lobby
