#pragma once

#include <string>
#include <string_view>

#include "common/text/StringFormater.h"
#include "common/url/UrlArguments.h"

namespace common {

/// A URL template. The values that fill it are percent-encoded; its own text, percent escapes included,
/// is copied as it stands.
class UrlRequestCreator : public StringFormater, public UrlArguments {
public:
    UrlRequestCreator() = default;
    explicit UrlRequestCreator(std::string_view text) { init(text); }

    /// The milliseconds since 1970 in hexadecimal, for a URL that no cache has seen.
    static std::string antiCache();

protected:
    bool isPlaceholder(std::string_view name, std::string_view following) const override;
    void writeArgValue(std::ostream& out, const StrArg& argument) const override;
};

}  // namespace common
