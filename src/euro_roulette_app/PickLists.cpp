/*
 * Turns the player's bets into named cells in three lists and later frames the cells that won.
 * setCurrentBets empties the lists and fills them again: outside bets come from the two fixed
 * tables, and inside bets are broken down into the single numbers they cover. Cells are clones of
 * templates in the scene, so bind must run before anything else. A cell's name is its link to a
 * bet, and highlight finds it by that name.
 */
#include "euro_roulette_app/PickLists.h"

#include <algorithm>
#include <optional>

#include "engine/ui/Text.h"
#include "roulette_app/LangManager.h"

namespace euro_roulette_app {

// Stands outside the unnamed namespace because the header declares it too; inside, it would be a
// different type.
struct OutsideBet {
    const char* name;
    /// A key of the language table, or the text itself.
    std::string_view caption;
    // Transparent means that the cell shows no colour patch.
    kivra::Color colour = kivra::kTransparent;
};

namespace {

using roulette_app::NumberColours;

constexpr std::size_t kCellsInARow = 5;
constexpr std::string_view kTextKeyPrefix = "SL_RLT_";

// The order here is the order of the cells in the list, and the names must equal those in Bets.
constexpr OutsideBet kLeftBets[] = {
    {"even_0", "SL_RLT_EVEN"},
    {"black_0", "", kivra::kBlack},
    {"red_0", "", kivra::kRed},
    {"odd_0", "SL_RLT_ODD"},
};

constexpr OutsideBet kRightBets[] = {
    {"dozen_0", "SL_RLT_1ST_12"},
    {"dozen_1", "SL_RLT_2ND_12"},
    {"dozen_2", "SL_RLT_3RD_12"},
    {"half_0", "1-18"},
    {"half_1", "19-36"},
    {"column_0", "SL_RLT_1ST_2_TO_1"},
    {"column_1", "SL_RLT_2ND_2_TO_1"},
    {"column_2", "SL_RLT_3RD_2_TO_1"},
};

std::string captionOf(const OutsideBet& bet) {
    // The prefix tells a key from plain text: "SL_RLT_EVEN" is looked up, "1-18" is shown as it
    // stands.
    return bet.caption.starts_with(kTextKeyPrefix) ? roulette_app::localized(bet.caption)
                                                   : std::string(bet.caption);
}

bool isAmong(const std::string& betName, std::span<const OutsideBet> bets) {
    return std::ranges::find(bets, betName, &OutsideBet::name) != bets.end();
}

// The set drops duplicates and sorts: a bet on 20 and one on 17 and 20 together give 17, 20.
// Amounts play no part, and a name that the layout lacks is passed over.
std::set<int> numbersUnderInsideBets(const Bets& bets, const roulette_app::BetLayout& layout) {
    std::set<int> numbers;
    for (const auto& [name, amount] : bets) {
        if (isAmong(name, kLeftBets) || isAmong(name, kRightBets) || !layout.contains(name)) continue;
        const std::vector<int>& covered = layout.at(name).getBet();
        numbers.insert(covered.begin(), covered.end());
    }
    return numbers;
}

// An unknown type gives no colour, and setMiddleCells then leaves the number out.
std::optional<kivra::Color> colourOf(NumberColours::Type type) {
    switch (type) {
        case NumberColours::Type::Red: return kRedCell;
        case NumberColours::Type::Black: return kBlackCell;
        case NumberColours::Type::Zero: return kGreenCell;
        case NumberColours::Type::Unknown: break;
    }
    return std::nullopt;
}

template <class Kind>
Kind* copyOf(const Kind& pattern) {
    auto* copy = static_cast<Kind*>(pattern.clone());
    // The copy has to show even if its pattern is hidden in the scene.
    copy->setVisible(true);
    return copy;
}

kivra::ui::Layout* makeCell(const kivra::ui::Layout& pattern, std::string betName, std::string caption) {
    kivra::ui::Layout* cell = copyOf(pattern);
    cell->setName(std::move(betName));
    if (auto* label = cell->getChildByName<kivra::ui::Text>("label_cell"))
        label->setString(std::move(caption));
    return cell;
}

}  // namespace

void PickLists::bind(common::NodeBinder& nodes) {
    nodes.bind(left_, "listview_left_cells");
    nodes.bind(centre_, "listview_center_cells");
    nodes.bind(right_, "listview_right_cells");
    nodes.bind(rowTemplate_, "listview_rows");
    nodes.bind(smallCellTemplate_, "small_cell");
    nodes.bind(miniCellTemplate_, "mini_cell");
}

void PickLists::setCurrentBets(const Bets& bets, const roulette_app::BetLayout& layout,
                               const NumberColours& colours) {
    // Without this the new cells would join the old ones. It also hides the lists, so they are
    // shown again next.
    reset();
    for (ListView* list : lists()) list->setVisible(true);
    setLeftCells(bets);
    setMiddleCells(numbersUnderInsideBets(bets, layout), colours);
    setRightCells(bets);
}

void PickLists::setLeftCells(const Bets& bets) {
    addSmallCells(*left_, kLeftBets, bets);
}

void PickLists::setRightCells(const Bets& bets) {
    addSmallCells(*right_, kRightBets, bets);
}

void PickLists::addSmallCells(ListView& list, std::span<const OutsideBet> offered, const Bets& bets) {
    // Walks the table and not the bets, so the cells keep a fixed order whatever the player bet on
    // first.
    for (const OutsideBet& bet : offered) {
        if (!bets.contains(bet.name)) continue;
        Layout* cell = makeCell(*smallCellTemplate_, bet.name, captionOf(bet));
        if (auto* patch = cell->getChildByName<Layout>("bg_cell_color")) {
            patch->setBackgroundColor(bet.colour);
            patch->setVisible(bet.colour != kivra::kTransparent);
        }
        list.pushBackCustomItem(cell);
    }
}

void PickLists::setMiddleCells(const std::set<int>& numbers, const NumberColours& colours) {
    for (const int number : numbers) {
        const auto colour = colourOf(colours.getSectorType(number));
        if (!colour) continue;
        const roulette_app::EBetId id{number};
        Layout* cell = makeCell(*miniCellTemplate_, getBetName(id),
                                id == roulette_app::EBetId::DoubleZero ? "00" : std::to_string(number));
        cell->setBackgroundColor(*colour);
        rowWithRoom().pushBackCustomItem(cell);
    }
}

kivra::ui::ListView& PickLists::rowWithRoom() {
    const auto& rows = centre_->getItems();
    // Twelve numbers make rows of 5, 5 and 2. The test for equality is enough, since cells are
    // added one at a time and each asks for a row first.
    if (rows.empty() || rows.back()->getChildrenCount() == kCellsInARow) {
        centre_->pushBackCustomItem(copyOf(*rowTemplate_));
    }
    return static_cast<ListView&>(*rows.back());
}

void PickLists::highlight(const std::string& betName) {
    if (betName.empty()) return;
    for (const ListView* list : lists()) {
        // Centre cells sit inside rows, one level deeper than the others, so the search goes
        // through all descendants. A frame stays on until reset removes its cell.
        const kivra::Node* cell = list->findDescendant(betName);
        if (kivra::Node* frame = cell ? cell->getChildByName("bg_cell_highlight") : nullptr)
            frame->setVisible(true);
    }
}

void PickLists::setTouchEnabled(bool enabled) {
    for (ListView* list : lists()) list->setTouchEnabled(enabled);
}

void PickLists::reset() {
    for (ListView* list : lists()) {
        list->setVisible(false);
        list->removeAllItems();
    }
}

}  // namespace euro_roulette_app
