/*
 * Runs a pattern over a whole text with PCRE2, set up to follow ECMAScript rules. Each call
 * compiles the pattern, matches under step and heap limits, and copies the groups out, so the
 * result does not depend on the PCRE2 objects, which are released on return.
 */
#include "common/url/Regex.h"

// Must stand before the include: it makes the unsuffixed PCRE2 names mean the 8-bit functions.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <cstdint>
#include <memory>

namespace common {
namespace {

constexpr std::uint32_t kMaxSteps = 10'000'000;
constexpr std::uint32_t kMaxHeapKilobytes = 32 * 1024;

constexpr std::uint32_t kEcmaScript =
    PCRE2_ALT_BSUX | PCRE2_ALLOW_EMPTY_CLASS | PCRE2_MATCH_UNSET_BACKREF | PCRE2_DOLLAR_ENDONLY;
// Anchors both ends, so the pattern "ab" does not match "abc".
constexpr std::uint32_t kWholeText = PCRE2_ANCHORED | PCRE2_ENDANCHORED;
// A possessive repeat scans without counting steps, which would let quadratic work slip past the limit.
constexpr std::uint32_t kCountEveryStep = PCRE2_NO_AUTO_POSSESS;

template <class T>
auto own(T* object, void (*release)(T*)) {
    // A unique_ptr does not call its release function on null, so a failed compile can be wrapped
    // and then tested.
    return std::unique_ptr<T, void (*)(T*)>(object, release);
}

PCRE2_SPTR bytesOf(std::string_view text) {
    // An empty view may carry a null pointer; a real empty string takes its place.
    return reinterpret_cast<PCRE2_SPTR>(text.empty() ? "" : text.data());
}

auto compile(const std::string& pattern) {
    int error = 0;
    PCRE2_SIZE errorOffset = 0;
    return own(pcre2_compile(bytesOf(pattern), pattern.size(), kEcmaScript | kWholeText | kCountEveryStep,
                             &error, &errorOffset, nullptr),
               pcre2_code_free);
}

auto makeLimits() {
    auto limits = own(pcre2_match_context_create(nullptr), pcre2_match_context_free);
    pcre2_set_match_limit(limits.get(), kMaxSteps);
    pcre2_set_heap_limit(limits.get(), kMaxHeapKilobytes);
    return limits;
}

std::vector<std::string> groupsOf(pcre2_match_data* match, std::string_view text) {
    std::vector<std::string> groups(pcre2_get_ovector_count(match));
    const PCRE2_SIZE* bounds = pcre2_get_ovector_pointer(match);
    for (std::string& group : groups) {
        // An unset group has no offsets to cut by and stays empty: "(a)|(b)" on "b" gives "b", "",
        // "b".
        if (bounds[0] != PCRE2_UNSET) group = text.substr(bounds[0], bounds[1] - bounds[0]);
        bounds += 2;
    }
    return groups;
}

}  // namespace

std::optional<std::vector<std::string>> matchWhole(const std::string& pattern, std::string_view text) {
    const auto code = compile(pattern);
    if (!code) return std::nullopt;
    const auto match = own(pcre2_match_data_create_from_pattern(code.get(), nullptr), pcre2_match_data_free);
    const int result =
        pcre2_match(code.get(), bytesOf(text), text.size(), 0, 0, match.get(), makeLimits().get());
    // Negative results cover an exceeded limit as well as a plain mismatch. Zero, for too few
    // offset pairs, cannot occur, since the match data was sized from the pattern.
    if (result < 0) return std::nullopt;
    return groupsOf(match.get(), text);
}

}  // namespace common
