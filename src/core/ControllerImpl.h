#pragma once

#include <map>
#include <memory>

#include "contract/Commands.h"

namespace core {

/// Keeps the one reactor of each command channel, made when it is first asked for.
class ControllerImpl {
public:
    void setFactory(std::shared_ptr<IControllerFactory> factory) { factory_ = std::move(factory); }

    /// Null when the factory makes none; it is then asked again the next time.
    ICommandReactor* getReactor(int id);

private:
    ICommandReactor* getReactorFromCache(int id) const;

    std::shared_ptr<IControllerFactory> factory_;
    std::map<int, std::unique_ptr<ICommandReactor>> reactors_;
};

}  // namespace core
