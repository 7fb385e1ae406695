#pragma once

#include <string>
#include <string_view>

#include "common/url/UrlArguments.h"
#include "contract/StringMap.h"

namespace common {

/// The arguments of one URL, by name.
class UrlParser : public UrlArguments {
public:
    /// Captures the scheme with its "://", the host name and the rest.
    static constexpr char hostNameRegexPattern[] = R"((https?://)([0-9a-z.\-]+)(.*))";

    explicit UrlParser(std::string_view url) { parse(url); }

    /// Reads the query, up to a fragment. Values are decoded, names are not, and a repeated name keeps its
    /// last value. False for an empty URL.
    bool parse(std::string_view url);

    using UrlArguments::getArgument;
    /// Empty when the URL has no such argument.
    const std::string& getArgument(std::string_view name) const { return arguments_.getValue(name); }

    /// The URL with the argument replaced, or added, as the last of its query; a fragment stays behind it.
    static std::string setArgument(std::string url, std::string_view name, std::string_view value);
    static bool isAbsoluteURL(std::string_view url);
    /// The URL with another host name; empty when it has none.
    static std::string replaceHost(std::string_view url, std::string_view host);

protected:
    const StringMap& arguments() const { return arguments_; }

private:
    void addPair(std::string_view pair);

    StringMap arguments_;
};

/// Reads the answer that a page gives in the query of the URL that it returns to.
class UrlResponseParser : public UrlParser {
public:
    /// A broken escape is dropped with an assertion line.
    explicit UrlResponseParser(std::string_view url);

    const StringMap& getValues() const { return arguments(); }
};

}  // namespace common
