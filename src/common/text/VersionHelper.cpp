/*
 * Reads component names and versions from alternating lines into a sorted map and answers lookups
 * from it. The text is first brought to one kind of line break, which the cutting and pairing in
 * parse rely on.
 */
#include "common/text/VersionHelper.h"

#include <algorithm>
#include <utility>

#include "common/text/Utils.h"
#include "engine/files/Files.h"

namespace common {
namespace {

constexpr char kLineEnd = '\r';

// A piece without a leading number counts as 0, so "1.2b.x" becomes 1, 2, 0. Comparing numbers
// puts "1.10" above "1.9".
std::vector<std::int64_t> numbersOf(std::string_view version) {
    std::vector<std::int64_t> numbers;
    for (const std::string& piece : Utils::split(version, '.'))
        numbers.push_back(Utils::leadingInteger(piece));
    return numbers;
}

}  // namespace

bool VersionHelper::init() {
    // The flag is set before reading, so a failed read is not tried again.
    if (std::exchange(initialized_, true)) return false;
    kivra::files::appendSearchPath("");
    const std::string text = kivra::files::read("components.txt");
    parse(text);
    return !text.empty();
}

void VersionHelper::parse(std::string text) {
    normalizeString(text);
    // A last line without a line break may have been cut short.
    text.erase(text.rfind(kLineEnd) + 1);
    std::vector<std::string> lines = Utils::split(text, kLineEnd);
    // Blank lines must go before pairing, or each one would shift names into the place of
    // versions.
    std::erase(lines, "");
    for (std::size_t i = 0; i + 1 < lines.size(); i += 2) versions_.emplace(lines[i], lines[i + 1]);
}

void VersionHelper::normalizeString(std::string& text) {
    // The two-byte breaks come first; replacing "\n" alone first would turn "\r\n" into two line
    // ends.
    for (const char* lineBreak : {"\r\n", "\n\r", "\n"})
        Utils::replaceAllStr(text, lineBreak, {&kLineEnd, 1});
}

std::string VersionHelper::getComponentVersion(const std::string& name) const {
    const auto found = versions_.find(name);
    return found == versions_.end() ? "" : found->second;
}

std::string VersionHelper::getFullName(std::string_view part) const {
    // The map is sorted, so the first match is the first in byte order, not in file order.
    for (const auto& [name, version] : versions_) {
        if (name.find(part) != name.npos) return name;
    }
    return "";
}

std::string VersionHelper::getMajorVersion() const {
    // Without a match the name is "", which parse never stores, so the version is empty too.
    return getComponentVersion(getFullName("Casino_"));
}

int VersionHelper::compareVersions(std::string_view a, std::string_view b) {
    return compareFunc(numbersOf(a), numbersOf(b));
}

}  // namespace common
