#pragma once

#include <memory>

namespace common {

/// A member that lets code find out whether its object still exists, for instance after a callback
/// that may have destroyed it.
class Lifetime {
public:
    /// Expires when the lifetime ends.
    using Witness = std::weak_ptr<const void>;

    Lifetime() = default;
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;

    Witness witness() const { return token_; }
    /// Expires the witnesses given so far, as if the object had ended and another had taken its place.
    void renew() { token_ = std::make_shared<char>(); }

private:
    std::shared_ptr<const void> token_ = std::make_shared<char>();
};

}  // namespace common
