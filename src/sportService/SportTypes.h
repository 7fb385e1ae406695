#pragma once

// The vocabulary that the library and its host share.

#include <string_view>

namespace sport_service {

/// What a game reports of itself.
enum class GameStateType { None, Reset, Loaded, Initialized, Logout, StartRound, EndRound };

/// What a game asks the host to do.
enum class HostActionType { None, OpenCashier, OpenHelp, HideGame, OpenResponsibleGaming, OpenUrl };

enum class TrackerMsgType { None, Error, Event, Page };

/// What the host tells the games to do.
enum class SportCommand { None, Reset, Init, Logout };

enum class LoginStateType { Logout, Login };

/// The side on which the lobby shows its hint arrow.
enum class HintPositionType { Default, Right, Left };

enum class SportErrorType {
    None = -1,
    Ok = 0,
    NoMessage = 1,  ///< also a web page that did not load
    InitError = 2,  ///< also an expired session
    LogoutError = 3,
    ConfigurationFailed = 5,  ///< of a web game
    JoinError = 4,
    ConfigurationError = 5,
    RoundUnfinished = 6,  ///< another game was asked for in mid-round
    ParseFailed = 10,
    ValidationFailed = 11,  ///< also a game that is not offered
};

enum class CloseGameReason {
    GameAction,  ///< the game's own close action
    AppClosed,   ///< the game's app closes, which the host hears as "Reset"
};

/// The game type of a message that belongs to no game, such as the lobby's.
constexpr int kNoGameType = 0;

/// The word that the host reads. None, like any value without a word, gives an assertion line and "".
std::string_view wireText(GameStateType state);
std::string_view wireText(HostActionType action);
std::string_view wireText(TrackerMsgType type);

}  // namespace sport_service
