#pragma once

#include <chrono>

namespace assets_manager {

/// Makes every sync of a file's data wait this long before it starts, for as long as it lives, as a slow
/// disk would.
class SlowSyncs {
public:
    explicit SlowSyncs(std::chrono::milliseconds delay);
    ~SlowSyncs();

    /// How many syncs have begun since it was made.
    static int begun();
};

}  // namespace assets_manager
