/*
 * Maps a channel number to a new reactor for it and keeps no pointer to what it made.
 */
#include "common/commands/ControllerFactory.h"

#include <new>

#include "common/commands/Reactors.h"
#include "contract/Assertion.h"

namespace common {

core::ICommandReactor* ControllerFactory::createReactor(int id) {
    switch (id) {
        case kTopBar: return new (std::nothrow) TopBarCommandReactor;
        case kCustomDialog: return new (std::nothrow) CustomDialogReactor;
        case kRegulationFeature: return new (std::nothrow) RegulationFeatureReactor;
        case kAppRegulation: return new (std::nothrow) AppRegulationReactor;
        // Null means an unknown number, which also asserts, or a failed allocation, which does
        // not.
        default: assertionFailed(); return nullptr;
    }
}

}  // namespace common
