/*
 * Records a failed lookup; foundAll_ stays false afterwards, so one check after the last bind is
 * enough.
 */
#include "common/nodes/NodeBinder.h"

#include "engine/base/Log.h"

namespace common {

void NodeBinder::noteMissing(std::string_view name) {
    foundAll_ = false;
    kivra::logError("layout", "\"{}\" is missing or of the wrong kind below \"{}\"", name,
                    root_ ? root_->getName() : "");
}

}  // namespace common
