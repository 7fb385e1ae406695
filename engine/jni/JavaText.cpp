/*
 * Converts text between Java's UTF-16 and true UTF-8 in both directions. Pure ASCII takes a short
 * path that copies unit by unit; other text goes through rapidjson's encoders, which append to a
 * container through a small adapter. Malformed input never fails a conversion: the bad unit or
 * byte is replaced and the rest carries on.
 */
#include <rapidjson/encodings.h>
#include <rapidjson/memorystream.h>

#include <algorithm>
#include <functional>
#include <numeric>
#include <vector>

#include "engine/jni/Jni.h"

namespace kivra::jni {
namespace {

constexpr unsigned kReplacement = 0xFFFD;

/// Lets rapidjson's encoders append to a container.
template <class Container>
struct Appender {
    using Ch = typename Container::value_type;
    void Put(Ch unit) { units.push_back(unit); }
    Container& units;
};

// ORs all units together, so a single one with a bit at 0x80 or above lifts the result over the
// limit. A negative char widens to a huge unsigned number and is caught too. Empty text counts as
// ASCII.
template <class Units>
bool isAscii(const Units& units) {
    return std::accumulate(units.begin(), units.end(), 0U, std::bit_or<unsigned>()) < 0x80;
}

bool isLeadSurrogate(unsigned unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool isTrailSurrogate(unsigned unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

template <class Units>
std::string encodeUtf8(const Units& units) {
    std::string text;
    Appender<std::string> out{text};
    for (std::size_t i = 0; i < units.size(); ++i) {
        unsigned code = units[i];
        if (isLeadSurrogate(code) && i + 1 < units.size() && isTrailSurrogate(units[i + 1])) {
            // Each half carries ten bits, and the increment consumes the second half. For D83D
            // DE00 the bits are 0x3D and 0x200, which give 0xF600, and adding 0x10000 makes
            // U+1F600.
            code = 0x10000 + ((code & 0x3FF) << 10 | (units[++i] & 0x3FF));
        } else if (isLeadSurrogate(code) || isTrailSurrogate(code)) {
            code = kReplacement;
        }
        rapidjson::UTF8<>::Encode(out, code);
    }
    return text;
}

std::vector<jchar> encodeUtf16(std::string_view text) {
    std::vector<jchar> units;
    Appender<std::vector<jchar>> out{units};
    while (!text.empty()) {
        rapidjson::MemoryStream in(text.data(), text.size());
        unsigned code = 0;
        const bool valid = rapidjson::UTF8<>::Decode(in, &code);
        rapidjson::UTF16<jchar>::Encode(out, valid ? code : kReplacement);
        // After a fault only one byte is dropped, because the decoder may already have read past
        // it. In C3 41 the first byte becomes U+FFFD and the 41 is still decoded as "A". Dropping
        // at least one byte also guarantees that the loop ends.
        text.remove_prefix(valid ? in.Tell() : 1);
    }
    return units;
}

}  // namespace

std::string toUtf8(std::u16string_view units) {
    return encodeUtf8(units);
}

std::optional<std::string> toUtf8(JNIEnv* env, jstring text) {
    if (!text) return std::nullopt;
    const jsize length = env->GetStringLength(text);
    std::vector<jchar> units(length);
    if (length > 0) env->GetStringRegion(text, 0, length, units.data());
    if (!isAscii(units)) return encodeUtf8(units);
    std::string ascii(units.size(), '\0');
    std::ranges::transform(units, ascii.begin(), [](jchar unit) { return static_cast<char>(unit); });
    return ascii;
}

jstring toJava(JNIEnv* env, std::string_view text) {
    const auto units = isAscii(text) ? std::vector<jchar>(text.begin(), text.end()) : encodeUtf16(text);
    jstring result = env->NewString(units.data(), static_cast<jsize>(units.size()));
    // Clears the out-of-memory error, so null is the caller's only sign of failure.
    if (!result) env->ExceptionClear();
    return result;
}

}  // namespace kivra::jni
