#pragma once

#include "contract/Commands.h"

namespace common {

/// Makes the reactors of the four command channels for the framework.
class ControllerFactory : public core::IControllerFactory {
public:
    core::ICommandReactor* createReactor(int id) override;
};

}  // namespace common
