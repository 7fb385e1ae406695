#pragma once

#include <string>

namespace core {
class ICore;
}

namespace common {

struct SessionInfo;

/// Publishes marketing-attribution events, in the player's currency. Nothing is sent before `init`.
class AppsFlyer {
public:
    /// False without a core.
    bool init(core::ICore* core);

    void registration() const;
    void deposit() const;
    void bet(double amount) const;

    static void send(core::ICore* core, const std::string& currency, const std::string& eventName,
                     const std::string& value);

private:
    void report(const std::string& eventName, const std::string& value) const;

    core::ICore* core_ = nullptr;
    const SessionInfo* session_ = nullptr;
};

}  // namespace common
