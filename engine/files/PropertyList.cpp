#include "engine/files/PropertyList.h"

#include <pugixml.hpp>

#include <algorithm>
#include <charconv>
#include <sstream>

#include "engine/base/Log.h"
#include "engine/files/Files.h"

namespace kivra {
namespace {

constexpr int kMaxDepth = 32;
// A stored string comes back byte for byte: line ends are not converted and blanks are not dropped.
constexpr unsigned kParseOptions = (pugi::parse_default & ~pugi::parse_eol) | pugi::parse_ws_pcdata_single;

bool isNamed(const pugi::xml_node& element, std::string_view name) {
    return element.name() == name;
}

PropertyList toValue(const pugi::xml_node& element, int depth = 0) {
    if (isNamed(element, "true") || isNamed(element, "false")) return {.text = element.name()};
    if (!isNamed(element, "dict") || depth == kMaxDepth) return {.text = element.text().get()};

    PropertyList dictionary;
    for (const auto& key : element.children("key")) {
        dictionary.entries.try_emplace(key.text().get(), toValue(key.next_sibling(), depth + 1));
    }
    return dictionary;
}

}  // namespace

std::optional<PropertyList> PropertyList::read(std::string_view file, bool quietly) {
    const auto refuse = [&](std::string_view reason) {
        if (!quietly) logError("files", "Cannot read {}: {}", file, reason);
        return std::nullopt;
    };
    const auto xml = files::tryRead(file);
    if (!xml) return refuse("no such file");

    pugi::xml_document document;
    if (const auto parsed = document.load_buffer(xml->data(), xml->size(), kParseOptions); !parsed) {
        const auto line = std::ranges::count(std::string_view(*xml).substr(0, parsed.offset), '\n') + 1;
        return refuse(fmt::format("line {}: {}", line, parsed.description()));
    }
    const auto root = document.child("plist").child("dict");
    if (!root) return refuse("no <dict> in a <plist>");
    return toValue(root);
}

const PropertyList& PropertyList::operator[](std::string_view key) const {
    static const PropertyList kEmpty;
    const auto found = entries.find(key);
    return found == entries.end() ? kEmpty : found->second;
}

std::optional<int> PropertyList::toInt() const {
    int number = 0;
    const char* const last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, number);
    return error == std::errc() && end == last ? std::optional(number) : std::nullopt;
}

StringDictionary readStringDictionary(std::string_view file) {
    StringDictionary dictionary;
    if (const auto list = files::exists(file) ? PropertyList::read(file) : std::nullopt) {
        for (const auto& [key, value] : list->entries) dictionary.emplace(key, value.text);
    }
    return dictionary;
}

bool writeStringDictionary(const std::string& path, const StringDictionary& dictionary) {
    pugi::xml_document document;
    auto plist = document.append_child("plist");
    plist.append_attribute("version") = "1.0";
    auto root = plist.append_child("dict");
    for (const auto& [key, value] : dictionary) {
        root.append_child("key").text() = key.c_str();
        root.append_child("string").text() = value.c_str();
    }

    std::ostringstream xml;
    document.save(xml);
    if (files::write(path, xml.view())) return true;
    logError("files", "Cannot write {}", path);
    return false;
}

}  // namespace kivra
