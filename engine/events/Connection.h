#pragma once

#include <memory>

namespace kivra {

struct Listener;

/// Owns a listener: once the connection is reset, overwritten or destroyed, its callback never runs again.
/// That may happen inside the callback.
class [[nodiscard]] Connection {
public:
    Connection() = default;
    explicit Connection(std::shared_ptr<Listener> listener) : listener_(std::move(listener)) {}
    Connection(Connection&&) noexcept = default;
    Connection& operator=(Connection&& other) noexcept;
    ~Connection() { reset(); }

    void reset();
    explicit operator bool() const { return listener_ != nullptr; }

private:
    std::shared_ptr<Listener> listener_;
};

}  // namespace kivra
