#pragma once

#include <functional>

#include "engine/web/Protocol.h"

namespace kivra::browser {

using web::Kind;
using web::Message;

/// A page's line to the engine.
struct Link {
    /// Fills in the page.
    std::function<void(Message)> send;
    /// Says that some of the page's work is over, though there is no message to show for it.
    std::function<void()> workDone;
};

}  // namespace kivra::browser
