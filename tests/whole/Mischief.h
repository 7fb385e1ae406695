#pragma once

#include "tests/whole/Visit.h"

namespace whole {

/// Does one thing, at random, that a hasty player, the betting app, the phone or a bad server might do.
void makeMischief(Visit& visit);

}  // namespace whole
