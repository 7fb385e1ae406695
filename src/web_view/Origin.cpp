#include "web_view/Origin.h"

#include <algorithm>

#include "common/text/Utils.h"
#include "common/url/UrlArguments.h"

namespace web_view {
namespace {

struct Scheme {
    std::string_view start;
    std::string_view defaultPort;
};

constexpr Scheme kWebSchemes[] = {{"http://", ":80"}, {"https://", ":443"}};

/// A server that decodes what it is given, and then its argument once more, reads the secret out of this.
constexpr int kDecodings = 2;

}  // namespace

std::string originOf(std::string_view url) {
    for (const auto& [start, defaultPort] : kWebSchemes) {
        if (!common::Utils::compareNoCase(url.substr(0, start.size()), start)) continue;
        std::string_view origin = url.substr(0, url.find_first_of("/\\?#", start.size()));
        if (origin.ends_with(defaultPort)) origin.remove_suffix(defaultPort.size());
        if (origin.size() > start.size()) return common::Utils::toLower(std::string(origin));
    }
    return {};
}

bool OriginRule::mayGo(std::string_view url, std::initializer_list<std::string_view> secrets) const {
    if (isConfigured(url)) return true;
    return std::ranges::none_of(secrets, [url](std::string_view secret) { return holdsSecret(url, secret); });
}

bool holdsSecret(std::string_view text, std::string_view secret) {
    if (secret.empty()) return false;
    std::string decoded(text);
    for (int decodings = 0;; ++decodings) {
        if (decoded.find(secret) != std::string::npos) return true;
        if (decodings == kDecodings || decoded.find('%') == std::string::npos) return false;
        // A broken escape is dropped, which can only join the secret's pieces, never part them.
        decoded = common::UrlArguments::decodeArgValue(decoded);
    }
}

}  // namespace web_view
