// The engine events by which the widgets tell the main view what happened. They never call it.
#pragma once

namespace roulette_app::event {

inline constexpr char kSpinStart[] = "roulette_on_spin_start_event";
inline constexpr char kSpinComplete[] = "roulette_on_spin_complete_event";
inline constexpr char kSpinButton[] = "roulette_on_spin_button_event";
inline constexpr char kUndoButton[] = "roulette_on_undo_button_event";
inline constexpr char kClearButton[] = "roulette_on_clear_button_event";
inline constexpr char kStakeIndexChanged[] = "roulette_on_stake_index_changed_event";
inline constexpr char kRebetButton[] = "roulette_on_rebet_button_event";
inline constexpr char kDoubleRebetButton[] = "roulette_on_double_rebet_button_event";
inline constexpr char kNewGameButton[] = "roulette_on_new_game_button_event";
inline constexpr char kDisableHighlightWinning[] = "roulette_on_disable_highlight_winning_event";
inline constexpr char kUpdateTotalBet[] = "roulette_on_update_total_bet_event";
/// The first chip was placed.
inline constexpr char kReadyToSpin[] = "roulette_on_ready_to_spin_event";
/// Carries the name of the bet under the finger, as a std::string.
inline constexpr char kSelectTableItem[] = "roulette_on_select_table_item_event";

}  // namespace roulette_app::event
