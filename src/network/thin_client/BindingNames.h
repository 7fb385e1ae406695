// The names under which the configuration service lists the game server's endpoints.

#pragma once

namespace thin_client::binding {

inline constexpr char kConfiguration[] = "GAME_SERVER_CONFIGURATION";
// The value must match the service's spelling letter for letter, ACCOUNTEXTENTION included; any
// other spelling would name a different endpoint.
inline constexpr char kLogin[] = "ACCOUNTEXTENTION_SERVER_LOGIN";
inline constexpr char kJoin[] = "GAME_SERVER_JOIN";
// Joining and getting messages have a second, Anonym name, for the table and for the bonus alike;
// the other endpoints have one name each.
inline constexpr char kJoinAnonym[] = "GAME_SERVER_JOIN_ANONYM";
inline constexpr char kMessage[] = "GAME_SERVER_GET_MESSAGE";
inline constexpr char kMessageAnonym[] = "GAME_SERVER_GET_MESSAGE_ANONYM";
inline constexpr char kLeave[] = "GAME_SERVER_GET_LEAVE_MESSAGE";
inline constexpr char kBonusJoin[] = "GAME_SERVER_BONUS_JOIN";
inline constexpr char kBonusJoinAnonym[] = "GAME_SERVER_BONUS_JOIN_ANONYM";
inline constexpr char kBonusMessage[] = "GAME_SERVER_BONUS_GET_MESSAGE";
inline constexpr char kBonusMessageAnonym[] = "GAME_SERVER_BONUS_GET_MESSAGE_ANONYM";
inline constexpr char kJackpotCheck[] = "GAME_SERVER_JACKPOT_CHECK";

/// What every game uses.
inline constexpr const char* kTableNames[] = {kConfiguration, kLogin,         kJoin,  kJoinAnonym,
                                              kMessage,       kMessageAnonym, kLeave, kJackpotCheck};
// Kept apart from kTableNames, so code that walks that list does not reach these. A new name must
// be added to one of the two lists.
inline constexpr const char* kBonusNames[] = {kBonusJoin, kBonusJoinAnonym, kBonusMessage,
                                              kBonusMessageAnonym};

}  // namespace thin_client::binding
