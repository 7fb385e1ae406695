#pragma once

#include <memory>
#include <string>

#include "contract/Subscription.h"

namespace common {

/// Keeps the URL processor's variables in step with the session data.
class IUrlsManager {
public:
    virtual ~IUrlsManager() = default;

    /// Updates now, and whenever another app writes the session data. False without a core.
    virtual bool init(core::ICore* core) = 0;
    /// Whether any variable changed. The app that writes the session data must call it itself.
    virtual bool update() = 0;
};

class UrlsManager : public IUrlsManager {
public:
    bool init(core::ICore* core) override;
    bool update() override;

private:
    /// Whether the variable changed.
    static bool updateVar(const std::string& name, const std::string& value);

    core::Subscription sessionChanges_;
};

std::unique_ptr<IUrlsManager> createUrlsManager();

}  // namespace common
