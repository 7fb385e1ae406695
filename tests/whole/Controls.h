// What a player can make out on screen: which table this is, and what there is to press.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "tests/support/Screen.h"

namespace whole {

struct Table {
    int game;
    std::string_view scene;
    /// 0 for a card table.
    int pockets = 0;
};

std::span<const Table> tables();
/// Null for any other scene.
const Table* tableOn(const test::Screen& screen);

/// What a game message asks for. A turn has the number of its action.
enum class Move { None, Stake, Finish, Hit, Stand, Double, Split, Insure = 9, Decline, EvenMoney };

enum class Role { Dialog, Decision, NextRound, Start, Spot, Chips, Bar };

struct Control {
    std::string_view name;
    Role role;
    Move move = Move::None;
    kivra::Rect box;
};

std::vector<Control> controlsOn(const test::Screen& screen);
std::vector<Control> only(Role role, std::vector<Control> controls);

}  // namespace whole
