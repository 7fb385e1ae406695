/*
 * Plays the European table through the app's host with taps, long presses and drags, and checks
 * the bets placed, the result panel and the magnified table. The fixture opens the table; its
 * helpers pair each touch with a wait long enough for the animation it sets off, so their order
 * matters: longPress leaves the finger down, dragTo moves it, and release lifts it. State is read
 * from two sources, the dump of shown nodes for places and texts, and a screenshot for colours.
 */
#include "engine/render/Image.h"
#include "tests/roulette_app/RouletteGame.h"

namespace roulette_app {
namespace {

using kivra::Vec2;
using test::Screen;

/// How far a finger can go to either side before the magnified table pans.
constexpr float kStillZone = 120;

class EuropeanTable : public RouletteGame {
protected:
    EuropeanTable() : RouletteGame(kEuroRoulette) { table.open(); }

    /// The cells of one of the panel's lists, in order; a star marks one that is framed.
    std::vector<std::string> picks(const std::string& list) {
        std::vector<std::string> cells;
        std::string star;
        for (const test::ShownNode& node : host.dump().within(list)) {
            // Relies on a cell's frame being listed before its label: the star waits for the next
            // label, which takes it and clears it.
            if (node.path.ends_with("/bg_cell_highlight")) star = "*";
            if (node.path.ends_with("/label_cell"))
                cells.push_back(parentName(node.path) + std::exchange(star, ""));
        }
        return cells;
    }

    float tableWidth() { return host.dump()["TableNode"].box.size.width; }

    void longPress(Vec2 point) {
        // Held for over a second so that the table has finished growing. The finger stays down
        // until release.
        host.touchDown(point);
        host.wait(1.1);
    }

    void dragTo(Vec2 point) {
        host.touchMove(point);
        host.wait(0.55);
    }

    kivra::Image screenshot() {
        const std::string file = host.dataFolder() + "screen.png";
        host.shot(file);
        return kivra::Image::load(file);
    }

    /// The cells among these that are lit.
    std::vector<std::string> lit(const std::vector<std::string>& cells) {
        const kivra::Image image = screenshot();
        const Screen screen = host.dump();
        std::vector<std::string> found;
        for (const std::string& cell : cells) {
            const Vec2 corner = screen["cell_position_container/" + cell].box.origin + Vec2{7, 7};
            // Image rows count from the top and stage points from the bottom, hence the flip. A
            // lit cell is told by the blue near its corner.
            if (image.at(corner.x, image.height - corner.y).b > 90) found.push_back(cell);
        }
        return found;
    }

    void release(Vec2 point) {
        host.touchUp(point);
        host.wait(0.7);
    }

private:
    static std::string parentName(std::string path) {
        // Cuts the last step off and returns the one before it: "list/single_4/label_cell" gives
        // "single_4". The path must contain a slash, or erase throws.
        path.erase(path.rfind('/'));
        return path.substr(path.rfind('/') + 1);
    }
};

TEST_F(EuropeanTable, ThePanelListsThePicksAndFramesThoseThatWon) {
    table.bet(
        {"odd_0", "red_0", "black_0", "column_0", "dozen_1", "half_0", "single_19", "six_0", "split_0"});
    // Four is black, in the lower half and in the first column, so exactly those three outside
    // bets and its own cell get a star.
    table.fixNumber(4);
    host.tap("btn_spin");
    host.untilShown("ball");
    host.wait(4.8);
    EXPECT_FALSE(host.shows("ExtraResultNode"));
    host.until("EndRound");

    EXPECT_THAT(picks("listview_left_cells"), ElementsAre("black_0*", "red_0", "odd_0"));
    EXPECT_THAT(picks("listview_right_cells"), ElementsAre("dozen_1", "half_0*", "column_0*"));
    EXPECT_THAT(picks("listview_center_cells"),
                ElementsAre("zero_0", "single_1", "single_2", "single_3", "single_4*", "single_5", "single_6",
                            "single_19"));
    const Screen screen = host.dump();
    // The sixth cell has the same left edge as the first, so it begins a new row.
    EXPECT_EQ(screen["listview_rows/single_5"].box.minX(), screen["listview_rows/zero_0"].box.minX());
    table.newGame();
    EXPECT_FALSE(host.shows("ExtraResultNode"));
}

TEST_F(EuropeanTable, ThePanelTellsTheNumbersColourParityHalfAndDozen) {
    table.spinTo(0);
    // Zero has no colour, parity, half or dozen, so both big cells stay hidden.
    EXPECT_FALSE(host.shows("left_big_cell") || host.shows("right_big_cell"));
    // The numbers sit on either side of each boundary: 12 and 13, 18 and 19, 24 and 25.
    const std::pair<int, std::string> cases[] = {
        {12, "red EVEN 1-18 1st 12"}, {13, "black ODD 1-18 2nd 12"},   {18, "red EVEN 1-18 2nd 12"},
        {19, "red ODD 19-36 2nd 12"}, {24, "black EVEN 19-36 2nd 12"}, {25, "red ODD 19-36 3rd 12"}};
    for (const auto& [number, expected] : cases) {
        table.spinTo(number, "btn_rebet");
        const Screen screen = host.dump();
        const kivra::Image image = screenshot();
        const Vec2 patch = screen["panel_cell_color"].box.middle();
        const std::string colour = image.at(patch.x, image.height - patch.y).r > 200 ? "red " : "black ";
        EXPECT_EQ(colour + screen["label_even_odd"].text + " " + screen["label_half"].text + " " +
                      screen["label_dozen"].text,
                  expected);
    }
}

TEST_F(EuropeanTable, ADoubleRebetAboveTheLimitStartsANewGame) {
    table.chooseChip(4);
    table.bet({"red_0", "red_0", "red_0"});
    table.spin();
    host.tap("btn_2x_bet");
    host.wait(1);
    // Still the one request from the first spin: the doubled stake was never sent, and the table
    // is empty and ready for bets.
    EXPECT_EQ(table.spinRequests(), 1);
    EXPECT_THAT(table.stacks(), IsEmpty());
    EXPECT_TRUE(host.shows("btn_spin"));
}

TEST_F(EuropeanTable, ALongPressMagnifiesAboutTheFingerAndTheReleaseBets) {
    const float width = tableWidth();
    const Vec2 finger = table.cell("corner_9");
    longPress(finger);
    EXPECT_NEAR(tableWidth(), 2 * width, 1);
    // The corner stays within a point of the finger, so the table grows about the touch and not
    // about its own middle.
    EXPECT_NEAR((table.cell("corner_9") - finger).length(), 0, 1);
    EXPECT_FALSE(host.shows("btn_spin") || host.shows("WheelNode") || host.shows("bg_history"));

    release(finger);
    EXPECT_NEAR(tableWidth(), width, 1);
    EXPECT_THAT(table.stacks(), ElementsAre("corner_9"));
    for (const char* node :
         {"btn_spin", "btn_undo", "btn_clear", "button_stake_selected", "WheelNode", "bg_history"}) {
        EXPECT_TRUE(host.shows(node)) << node;
    }
    table.spin();
}

TEST_F(EuropeanTable, AfterALongPressThatPlacesNothingOnlyTheSpinButtonReturns) {
    longPress(table.cell("single_17"));
    // Lifts the finger away from the table, so no bet is placed. With nothing to undo or clear,
    // those two buttons stay hidden.
    release({320, 860});
    EXPECT_THAT(table.stacks(), IsEmpty());
    EXPECT_FALSE(host.shows("btn_undo") || host.shows("btn_clear"));
    table.spin();
}

TEST_F(EuropeanTable, ADragFromTheMiddleBringsEveryCellUnderTheFinger) {
    const Screen home = host.dump();
    const Vec2 middle = home["TableNode"].box.middle();
    Stakes oneChipEach;
    for (const auto& [bet, numbers] : table.layout()) {
        const Vec2 way = home["cell_position_container/" + bet].box.middle() - middle;
        longPress(middle);
        dragTo(middle + Vec2{0.1f, 0});
        // Near the middle the table does not pan sideways, so the finger goes further out and comes back.
        const bool mustOvershoot = std::abs(way.x) > kStillZone / 2 && std::abs(way.x) < kStillZone + 2;
        Vec2 finger = middle + Vec2{mustOvershoot ? std::copysign(kStillZone + 2, way.x) : way.x, way.y};
        dragTo(finger);
        // Asks again where the cell is, because the drag before may have panned the table.
        if (std::abs(way.x) < kStillZone + 2) dragTo(finger = {table.cell(bet).x, finger.y});
        release(finger);
        oneChipEach[bet] = 100;
    }
    table.spin();
    // Comparing all stakes at once also catches a release on a neighbour, which would leave one
    // bet without its chip and another with two.
    EXPECT_EQ(table.lastStakes(), oneChipEach);
}

TEST_F(EuropeanTable, TheNumbersOfTheBetUnderTheFingerAreLitEvenWhileTheTablePansBeneathIt) {
    const std::vector<std::string> cells{"single_16", "single_17", "single_18",
                                         "single_20", "single_32", "dozen_1"};
    host.touchDown(table.cell("dozen_1"));
    EXPECT_THAT(lit(cells), ElementsAre("single_16", "single_17", "single_18", "single_20", "dozen_1"));
    // The midpoint between two adjoining numbers is the bet on both, so just those two light up.
    const Vec2 between = (table.cell("single_17") + table.cell("single_20")) / 2;
    // Taken before the zoom. The drag later ends at this home position, and the table has to pan
    // to bring the cell there.
    const Vec2 farCell = table.cell("single_32");
    host.touchMove(between);
    EXPECT_THAT(lit(cells), ElementsAre("single_17", "single_20"));
    release({320, 860});
    EXPECT_THAT(lit(cells), IsEmpty());

    longPress(between);
    dragTo(between + Vec2{0.1f, 0});
    dragTo(farCell);
    EXPECT_THAT(lit(cells), ElementsAre("single_32"));
    release(farCell);
    EXPECT_THAT(table.stacks(), ElementsAre("single_32"));
}

TEST_F(EuropeanTable, LeavingInTheMiddleOfAZoomLeavesNoTraceOfIt) {
    const kivra::Rect home = host.dump()["TableNode"].box;
    longPress(table.cell("single_3"));
    // Not the release helper, whose wait would let the table shrink back fully. After 0.05 seconds
    // it is still shrinking when the game changes.
    host.touchUp(table.cell("single_3"));
    host.wait(0.05);
    host.open(kRoulette);
    table.open();
    EXPECT_EQ(host.dump()["TableNode"].box, home);
    table.bet({"red_0"});
    table.spin();
}

}  // namespace
}  // namespace roulette_app
