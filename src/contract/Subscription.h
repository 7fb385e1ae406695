#pragma once

#include <memory>

namespace core {

class ICore;

/// Keeps one bus listener registered for as long as it lives. It may be cancelled or destroyed inside
/// its own handler, and it may outlive the app that made it.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    Subscription(ICore& core, int listenerId);
    Subscription(Subscription&& other) noexcept = default;
    Subscription& operator=(Subscription&& other) noexcept;
    ~Subscription() { cancel(); }

    /// The handler is never called again.
    void cancel();
    explicit operator bool() const { return !core_.expired(); }

private:
    std::weak_ptr<ICore> core_;
    int listenerId_ = 0;
};

}  // namespace core
