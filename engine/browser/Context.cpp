/*
 * Builds the WebKit context for the pages, with the proxy rules and the refusal of downloads in
 * place before it is handed out.
 */
#include "engine/browser/Context.h"

#include <cstdlib>
#include <string>

namespace kivra::browser {
namespace {

constexpr char kLoopback[] = "localhost,127.0.0.0/8,::1";

/// The variable, by its name in lower or in upper case; empty when it is not set.
std::string environmentValue(const std::string& name) {
    g_autofree char* upperName = g_ascii_strup(name.c_str(), -1);
    const char* value = std::getenv(name.c_str());
    // Only an unset lower-case variable falls back to the upper-case one; one that is set but
    // empty hides it, and so can turn a proxy off.
    if (!value) value = std::getenv(upperName);
    return value ? value : "";
}

void useProxiesOfEnvironment(WebKitWebsiteDataManager* data) {
    g_auto(GStrv) direct = g_strsplit_set((environmentValue("no_proxy") + "," + kLoopback).c_str(), ", ", 0);
    g_autoptr(WebKitNetworkProxySettings) proxies = webkit_network_proxy_settings_new("direct://", direct);
    for (const std::string scheme : {"http", "https"}) {
        std::string proxy = environmentValue(scheme + "_proxy");
        if (proxy.empty()) continue;
        if (proxy.find("://") == std::string::npos) proxy.insert(0, "http://");
        webkit_network_proxy_settings_add_proxy_for_scheme(proxies, scheme.c_str(), proxy.c_str());
    }
    webkit_website_data_manager_set_network_proxy_settings(data, WEBKIT_NETWORK_PROXY_MODE_CUSTOM, proxies);
}

void refuseDownload(WebKitWebContext*, WebKitDownload* download, gpointer) {
    webkit_download_cancel(download);
}

}  // namespace

Owned<WebKitWebContext> createContext() {
    Owned<WebKitWebContext> context(webkit_web_context_new_ephemeral());
    useProxiesOfEnvironment(webkit_web_context_get_website_data_manager(context.get()));
    g_signal_connect(context.get(), "download-started", G_CALLBACK(refuseDownload), nullptr);
    return context;
}

}  // namespace kivra::browser
