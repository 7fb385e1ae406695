#pragma once

#include <wpe/webkit.h>

#include "engine/browser/Glib.h"

namespace kivra::browser {

/// What all pages share: cookies and a cache, neither of which reaches the disk, and the proxies that the
/// environment names. Loopback is always reached directly, and nothing can be downloaded.
Owned<WebKitWebContext> createContext();

}  // namespace kivra::browser
