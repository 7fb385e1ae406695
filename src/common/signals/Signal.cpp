/*
 * Keeps signals and connections in step through the link they share, whichever is destroyed first.
 * A trigger walks a copy of the list and checks each link again when its turn comes.
 */
#include "common/signals/Signal.h"

namespace simpsig {

Connection& Connection::operator=(Connection&& other) noexcept {
    if (this == &other) return *this;
    disconnect();
    link_ = std::move(other.link_);
    return *this;
}

void Connection::disconnect() {
    // The link's signal is nulled as well as erased, because a running trigger still holds the
    // link in its copy.
    if (isConnected()) std::erase(std::exchange(link_->signal, nullptr)->links_, link_);
    link_.reset();
}

void Connection::setEnabled(bool enabled) {
    if (link_) link_->enabled = enabled;
}

void Connection::stopPropagation() {
    if (isConnected()) *link_->signal->stopped_ = true;
}

SignalBase::~SignalBase() {
    // Connections that outlive the signal then see themselves as disconnected.
    for (const auto& link : links_) link->signal = nullptr;
}

Connection SignalBase::remember(std::shared_ptr<Link> link, int index) {
    link->signal = this;
    links_.insert(index == kLast ? links_.end() : links_.begin() + index, link);
    return Connection(std::move(link));
}

void SignalBase::forEachLink(const std::function<void(Link&)>& visit) {
    if (!enabled_) return;
    // Copies, because a handler may change the list or destroy the signal.
    const auto links = links_;
    const auto stopped = stopped_;

    // Triggers can nest on one flag. Each starts with it false and puts the outer value back, so a
    // stop inside the inner trigger does not end the outer one.
    const bool outerTriggerStopped = std::exchange(*stopped, false);
    for (const auto& link : links) {
        if (link->signal && link->enabled) visit(*link);
        if (*stopped) break;
    }
    *stopped = outerTriggerStopped;
}

}  // namespace simpsig
