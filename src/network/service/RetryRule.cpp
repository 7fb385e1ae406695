/*
 * Judges a failed transfer by tests in a fixed order, first the limits, then how far the request
 * got, then the status of its answer, so that an earlier test overrides the later ones.
 */
#include "network/service/RetryRule.h"

#include "contract/HttpMessages.h"

namespace http_communication {
namespace {

constexpr int kStatusTooManyRequests = 429;

}  // namespace

bool isRetryAllowed(int status) {
    const bool isClientError = status >= 400 && status < 500;
    return !isClientError || status == kStatusTimeout || status == kStatusTooManyRequests;
}

bool maySendAgain(const Setback& setback, int reconnectAttempts) {
    using kivra::HttpReach;
    if (setback.retries >= reconnectAttempts || setback.isOverdue) return false;
    if (setback.reach == HttpReach::Unsendable) return false;
    // Comes before the test of repeatable, because a request that was not sent cannot be carried
    // out twice.
    if (setback.reach == HttpReach::Unsent) return true;
    if (!setback.repeatable) return false;
    return setback.reach != HttpReach::Answered || isRetryAllowed(setback.status);
}

}  // namespace http_communication
