#pragma once

#include <string>

namespace common {

/// Numbers the players' sessions that the host opens and closes, as its own thread hears of them.
///
/// The number moves on before the message that ends a session is acknowledged. Whatever was held back for
/// a player compares the number it was held under with the current one before it goes out, so nothing of a
/// player who has gone leaves after the host was told that he has, even in the frame before that message has
/// crossed to the main thread.
class PlayerSession {
public:
    using Number = unsigned;

    /// Any thread may ask.
    static Number current();

    /// A login with this token. Another token than the last one's, both given, ends the last player's
    /// session.
    static void login(const std::string& ssoToken);
    /// The host has logged the player out.
    static void logout();
};

}  // namespace common
