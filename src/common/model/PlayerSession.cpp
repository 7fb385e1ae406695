#include "common/model/PlayerSession.h"

#include <atomic>
#include <mutex>

namespace common {
namespace {

std::atomic<PlayerSession::Number> number{0};
std::mutex tokenMutex;
/// Empty while nobody is logged in.
std::string lastToken;

}  // namespace

PlayerSession::Number PlayerSession::current() {
    return number.load();
}

// As a game takes it: a token that is lost or comes back is the same player's, who is not logged in afresh.
void PlayerSession::login(const std::string& ssoToken) {
    const std::lock_guard lock(tokenMutex);
    if (!lastToken.empty() && !ssoToken.empty() && ssoToken != lastToken) ++number;
    lastToken = ssoToken;
}

void PlayerSession::logout() {
    const std::lock_guard lock(tokenMutex);
    lastToken.clear();
    ++number;
}

}  // namespace common
