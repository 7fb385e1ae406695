#include "web_view/Origin.h"

#include "common/text/Utils.h"

namespace web_view {
namespace {

struct Scheme {
    std::string_view start;
    std::string_view defaultPort;
};

constexpr Scheme kWebSchemes[] = {{"http://", ":80"}, {"https://", ":443"}};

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

}  // namespace web_view
