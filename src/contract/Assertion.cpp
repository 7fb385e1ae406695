/*
 * Logs the place of a failed check as an error and returns to the caller.
 */
#include "contract/Assertion.h"

#include "engine/base/Log.h"

namespace common {

void assertionFailed(Place place) {
    kivra::logError("kivra assert", "{} function:{} line:{}", place.file, place.function, place.line);
}

}  // namespace common
