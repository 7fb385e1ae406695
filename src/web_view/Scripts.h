// What the app runs in its pages.

#pragma once

#include <string>

namespace web_view::scripts {

inline constexpr char kHide[] =
    "try{ app_hide_evt(); }catch(e){};"
    "try{ var event = new Event('pagehide'); window.dispatchEvent(event) }catch(e){};";
inline constexpr char kShow[] =
    "try{ app_unhide_evt(); }catch(e){};"
    "try{ var event = new Event('pageshow'); window.dispatchEvent(event); }catch(e){};";

/// Gives a page, once, `kivraSignal(data)`, which the interceptors see as a navigation to
/// "zavoex://?casinowebapi&<data>". A `window.open` whose window name has a filter that matches the URL
/// becomes the signal "openurl=<URL>". For `filters` see Model::getWebFilters.
std::string bridge(const std::string& filters);

}  // namespace web_view::scripts
