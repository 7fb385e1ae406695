// The bar above real games, as the player and the betting app meet it.

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <map>

#include "tests/support/Host.h"

namespace slider_lobby {
namespace {

using test::Host;
using test::InitMessage;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr int kRoulette = 20108;
constexpr int kEuroRoulette = 20112;

/// The games on the bar, from left to right.
std::vector<std::string> gameButtons(Host& host) {
    constexpr std::string_view kPrefix = "btn_slider_";
    // The map sorts the buttons by their left edge, whatever order the dump lists them in. Two
    // buttons at the same edge would count as one.
    std::map<float, std::string> byX;
    for (const auto& node : host.dump().within("scroll_view")) {
        const size_t name = node.path.find(kPrefix);
        if (name != std::string::npos) byX[node.box.minX()] = node.path.substr(name + kPrefix.size());
    }
    std::vector<std::string> names;
    for (const auto& [x, name] : byX) names.push_back(name);
    return names;
}

// The screen is dumped anew on each call, so boxes taken before and after a drag can be compared.
kivra::Rect boxOf(Host& host, std::string_view node) {
    return host.dump()[node].box;
}

/// Drags the row of games and gives how far the first had moved before the release.
float pullRow(Host& host, float distance) {
    const float before = boxOf(host, "btn_slider_euro_roulette").minX();
    const kivra::Vec2 grip = boxOf(host, "scroll_view").middle();
    host.touchDown(grip);
    // The finger moves in two parts, half and then all of the distance, with time for frames to
    // run after each.
    for (float share : {0.5f, 1.0f}) {
        host.touchMove(grip + kivra::Vec2{distance * share, 0});
        host.wait(0.5);
    }
    // Measured while the finger is still down, because the row may spring back after the release.
    // The two seconds below let it come to rest.
    const float moved = boxOf(host, "btn_slider_euro_roulette").minX() - before;
    host.touchUp(grip + kivra::Vec2{distance, 0});
    host.wait(2);
    return moved;
}

TEST(Lobby, TheHostFirstHearsOneResetAndTheBarWaitsForItsOffer) {
    Host host;
    host.wait(2);
    // The list has to match as a whole, so any further message before the init would fail here.
    EXPECT_THAT(host.messages(), ElementsAre(R"({"GameState":"Reset"})"));
    EXPECT_FALSE(host.shows("bg_navigation"));
}

TEST(Lobby, SixGamesStandInTheFixedOrderAndScrollAndBounce) {
    Host host;
    host.open(kEuroRoulette);
    EXPECT_THAT(gameButtons(host), ElementsAre("euro_roulette", "perfect_blackjack", "quava_madness_deluxe",
                                               "blackjack", "roulette", "live_roulette"));
    const kivra::Rect row = boxOf(host, "scroll_view");

    // The row already stands at its left end, so this pulls it beyond. It gives way by more than
    // 10 and then returns, with the first button back on the row's edge.
    EXPECT_GT(pullRow(host, 60), 10);
    EXPECT_NEAR(boxOf(host, "btn_slider_euro_roulette").minX(), row.minX(), 1);
    // The drag to the left brings the row to its other end, where the last button meets the right
    // edge.
    pullRow(host, -150);
    EXPECT_NEAR(boxOf(host, "btn_slider_live_roulette").maxX(), row.maxX(), 1);
    EXPECT_TRUE(host.shows("SceneEuroRoulette")) << "a drag is no tap";
}

TEST(Lobby, ThreeGamesAreRightAlignedAndATapSwitchesBetweenThem) {
    Host host({.width = 1280, .height = 976});
    InitMessage init = host.initMessage(kEuroRoulette);
    // Four types are offered, but 20501 has no button. The order here also differs from that on
    // the bar, which does not follow the offer.
    init.offeredGames = {kRoulette, 20501, 20207, kEuroRoulette};
    host.open(init);
    EXPECT_THAT(gameButtons(host), ElementsAre("euro_roulette", "blackjack", "roulette"));
    EXPECT_NEAR(boxOf(host, "btn_slider_roulette").maxX(), 1280, 4);
    EXPECT_NEAR(boxOf(host, "label_responsible_gaming").maxX(), 1270, 1);
    // Three buttons fit into the row, so it does not give way at all, unlike the row of six.
    EXPECT_EQ(pullRow(host, 60), 0);

    host.tap("btn_slider_roulette");
    EXPECT_THAT(host.until("Initialized"), HasSubstr("20108"));
    EXPECT_EQ(host.dump()["bg_info_sign"].frame, "Resources/logo_sliderMiniRoulette.png");
    host.forgetMessages();
    // The roulette is already the current game, so a second tap must send no game state.
    host.tap("btn_slider_roulette");
    host.wait(1);
    EXPECT_EQ(host.count("GameState"), 0);
}

TEST(Lobby, UntilAGameRunsTheBarStandsOnTheRoulette) {
    Host host;
    InitMessage init = host.initMessage(12345);  // no game of that type, so no scene runs
    init.offeredGames = {kRoulette, 20207, kEuroRoulette};
    host.init(init);
    ASSERT_TRUE(host.untilShown("btn_slider_roulette"));
    const test::Screen bar = host.dump();
    EXPECT_EQ(bar["bg_info_sign"].frame, "Resources/logo_sliderMiniRoulette.png");
    EXPECT_EQ(bar["btn_slider_roulette"].frame, "Resources/btn_slider_roulette_selected.png");
    EXPECT_EQ(bar["btn_slider_blackjack"].frame, "Resources/btn_slider_blackjack.png");

    host.forgetMessages();
    // The bar already marks the roulette as chosen, so this tap does nothing although no game is
    // running. Blackjack is not marked, and a tap on it does start the game.
    host.tap("btn_slider_roulette");
    host.wait(1);
    EXPECT_EQ(host.count("GameState"), 0);
    host.tap("btn_slider_blackjack");
    EXPECT_THAT(host.until("Initialized"), HasSubstr("20207"));
}

TEST(Lobby, AGameThatIsNotOfferedIsRefused) {
    Host host;
    host.open(kRoulette);
    host.init(12345);
    EXPECT_THAT(host.until("E_ERROR(11)"), HasSubstr("Unsupported game type id: 12345"));
    // The refusal leaves the running roulette for the loading scene, but the bar with its buttons
    // stays.
    EXPECT_TRUE(host.untilShown("SceneLoading"));
    EXPECT_TRUE(host.shows("btn_slider_roulette"));
}

TEST(Lobby, ARoundHoldsThePlayerAtItsTableWhateverTheHostSends) {
    Host host;
    host.open(kRoulette);
    // A bet and a spin open a round, which is what makes the host's next init fail.
    host.tap("red_0");
    host.wait(1);
    host.tap("btn_spin");
    host.wait(1);

    host.init(kEuroRoulette);
    EXPECT_THAT(host.until("E_ERROR(6)"),
                AllOf(HasSubstr("unfinished previous session in Roulette"), HasSubstr("20112")));
    // Nothing was restored, and nothing says so.
    host.wait(1);
    EXPECT_FALSE(host.dump().showsText("restored"));

    // That init brought a new offer too, and so a new bar.
    host.tap("btn_slider_blackjack");
    // This outlasts the spin. The tap during the round must be ignored and not merely put off, or
    // blackjack would open once the round is over.
    host.wait(15);
    EXPECT_TRUE(host.shows("SceneRoulette"));
    // The button for the European game is the leftmost, so the row is pulled to the right to bring
    // it into view. With the round finished, the switch is allowed again.
    pullRow(host, 150);
    host.tap("btn_slider_euro_roulette");
    EXPECT_TRUE(host.untilShown("SceneEuroRoulette"));
}

TEST(Lobby, HelpTheHintArrowsAndResponsibleGamingReachTheHostThroughTheGame) {
    // The arrow stands on the side opposite to the direction named: showright brings up left_hint
    // and showleft right_hint. Both ask the host to hide the game.
    const struct {
        const char* visible;
        const char* node;
        const char* action;
    } cases[] = {
        {"show", "btn_help", "OpenHelp"},
        {"show", "label_responsible_gaming", "OpenResponsibleGaming"},
        {"showright", "left_hint", "HideGame"},
        {"showleft", "right_hint", "HideGame"},
    };
    Host host;
    host.open(kRoulette);
    for (const auto& [visible, node, action] : cases) {
        host.send(fmt::format(R"({{"MsgID": "2", "GameState": {{"Visible": "{}"}}}})", visible));
        host.wait(0.2);
        host.tap(node);
        EXPECT_THAT(host.until("RequestHostAction"), HasSubstr(action)) << node;
    }
    // The last case was showleft, so only the right arrow may be left, and it must not cover the
    // row of games.
    EXPECT_FALSE(host.shows("left_hint"));
    EXPECT_FALSE(boxOf(host, "right_hint").intersects(boxOf(host, "scroll_view")));
    // Help and responsible gaming are reported once each, and the two arrows add nothing to these
    // counts.
    EXPECT_EQ(host.count("HelpTap") + host.count("ResponsibleGamingTap"), 2);
}

TEST(Lobby, MuteIsStillSetAfterARestart) {
    Host host;
    host.open(kRoulette);
    host.tap("btn_mute");
    // The process is killed without a chance to save anything on the way out, so the setting has
    // to be stored by the time of the tap.
    host.kill();
    host.restart();
    host.open(kRoulette);
    EXPECT_EQ(host.dump()["btn_mute"].frame, "Resources/sound_off.png");
    host.tap("btn_mute");
    EXPECT_EQ(host.dump()["btn_mute"].frame, "Resources/sound_on.png");
}

TEST(Lobby, TheBarStandsAtTheTopOrBelowTheHostsScoreBoard) {
    Host host({.width = 1080, .height = 2340});
    host.open(kRoulette);
    // The y axis points upwards, so a board of 150 puts the bar's top at 2340 - 150 = 2190. The
    // second message still gives the height, which must not count when the board is hidden.
    for (const auto& [show, top] : {std::pair{"true", 2190}, {"false", 2340}}) {
        host.send(fmt::format(R"({{"MsgID": "2", "Score": {{"Show": "{}", "Height": 150}}}})", show));
        host.wait(0.2);
        EXPECT_NEAR(boxOf(host, "bg_navigation").maxY(), top, 1);
    }
}

}  // namespace
}  // namespace slider_lobby
