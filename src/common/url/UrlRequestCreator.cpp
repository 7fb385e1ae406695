/*
 * Decides which names in a URL template are placeholders and percent-encodes the values that
 * replace them, so that escapes already in the template survive.
 */
#include "common/url/UrlRequestCreator.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <ostream>

namespace common {
namespace {

// Taking unsigned char keeps a non-ASCII byte from reaching std::isalpha as a negative number,
// which is undefined.
bool isLetter(unsigned char character) {
    return std::isalpha(character);
}

bool isNameCharacter(unsigned char character) {
    return std::isalnum(character) || character == '_';
}

}  // namespace

std::string UrlRequestCreator::antiCache() {
    using namespace std::chrono;
    return fmt::format("{:x}", duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count());
}

bool UrlRequestCreator::isPlaceholder(std::string_view name, std::string_view following) const {
    // A name such as "20" fails here, because its first character is not a letter.
    if (name.empty() || !isLetter(name.front()) || !std::ranges::all_of(name, isNameCharacter)) return false;
    // "%ACCOUNT%&" and "%C3%A9" both begin like an escape. In the second, the closing sign opens something.
    const bool closingSignOpens = !following.empty() && isNameCharacter(following.front());
    return !(leadingHexByte(name) && closingSignOpens);
}

void UrlRequestCreator::writeArgValue(std::ostream& out, const StrArg& argument) const {
    out << encodeArgValue(argument.value);
}

}  // namespace common
