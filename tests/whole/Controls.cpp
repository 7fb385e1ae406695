/*
 * Turns the nodes of a screen into the table it shows and the controls on it. tableOn() goes by
 * the first node's path, controlsOn() matches node names against a list of beginnings, and only()
 * narrows the result to one role. Both lists are fixed, so a new table or button needs an entry
 * here to be found.
 */
#include "tests/whole/Controls.h"

#include <algorithm>
#include <utility>

namespace whole {
namespace {

constexpr Table kTables[] = {{20207, "SceneBj"},
                             {20216, "ScenePerfectBlackJack"},
                             {20108, "SceneRoulette", 13},
                             {20112, "SceneEuroRoulette", 37}};

/// By how their nodes' names begin.
const Control kControls[] = {
    {"btn_left", Role::Dialog},
    {"btn_right", Role::Dialog},
    {"btn_center", Role::Dialog},
    {"btn_top", Role::Dialog},
    {"btn_link", Role::Dialog},
    {"btn_hit", Role::Decision, Move::Hit},
    {"btn_stand", Role::Decision, Move::Stand},
    {"btn_double", Role::Decision, Move::Double},
    {"btn_split", Role::Decision, Move::Split},
    {"btn_Yes", Role::Decision, Move::Insure},
    {"btn_No", Role::Decision, Move::Decline},
    {"btn_rebet", Role::NextRound, Move::Stake},
    {"btn_2x", Role::NextRound, Move::Stake},
    {"btn_new_game", Role::NextRound},
    {"NewStakeButton", Role::NextRound},
    {"DealButton", Role::Start, Move::Stake},
    {"btn_spin", Role::Start, Move::Stake},
    {"AddChipButton", Role::Spot},
    {"AddPlayersSideChipButton", Role::Spot},
    {"AddDealersSideChipButton", Role::Spot},
    {"cell_position_container", Role::Spot},
    {"ChipButton", Role::Chips},
    {"RevertButton", Role::Chips},
    {"CancelButton", Role::Chips},
    {"button_stake_selected", Role::Chips},
    {"Button_", Role::Chips},
    {"btn_undo", Role::Chips},
    {"btn_clear", Role::Chips},
    {"btn_slider_", Role::Bar},
};

}  // namespace

std::span<const Table> tables() {
    return kTables;
}

const Table* tableOn(const test::Screen& screen) {
    if (screen.nodes().empty()) return nullptr;
    const Table* table = std::ranges::find(kTables, screen.nodes().front().path, &Table::scene);
    return table == std::end(kTables) ? nullptr : table;
}

std::vector<Control> controlsOn(const test::Screen& screen) {
    std::vector<Control> found;
    std::string_view previous;
    for (const test::ShownNode& node : screen.nodes()) {
        const std::string_view path = node.path;
        // A node whose path equals the one before it, or begins it, is skipped: after "a/btn_hit"
        // a second "a/btn_hit" adds no control.
        const bool isNameless = std::exchange(previous, path).starts_with(path);
        // Without a slash rfind() gives npos, and adding 1 wraps to 0, so the whole path is the
        // name.
        const std::string_view name = path.substr(path.rfind('/') + 1);
        for (const Control& control : kControls) {
            // No entry begins another, so a node yields at most one control; new entries should
            // keep to that. The control bears the entry's name, "btn_slider_" for "btn_slider_3",
            // which does not depend on the screen's lifetime.
            if (!isNameless && name.starts_with(control.name))
                found.push_back({control.name, control.role, control.move, node.box});
        }
    }
    return found;
}

std::vector<Control> only(Role role, std::vector<Control> controls) {
    std::erase_if(controls, [role](const Control& control) { return control.role != role; });
    return controls;
}

}  // namespace whole
