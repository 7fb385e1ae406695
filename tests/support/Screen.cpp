/*
 * Parses the JSON array of a dump into a flat list of nodes, kept in the dump's order, and answers
 * each question by walking that list. Lookups compare path ends by whole names, and `all` is the
 * base that `operator[]` picks its last match from. The list is filled once in the constructor, so
 * a Screen never changes afterwards.
 */
#include "tests/support/Screen.h"

#include <fmt/core.h>
#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <algorithm>

namespace test {
namespace {

ShownNode toNode(const rapidjson::Value& entry) {
    const auto text = [&](const char* name) { return entry.HasMember(name) ? entry[name].GetString() : ""; };
    const auto box = [&](int index) { return entry["box"][index].GetFloat(); };
    return {.path = text("path"),
            .box = {{box(0), box(1)}, {box(2), box(3)}},
            .angle = entry["angle"].GetFloat(),
            .text = text("text"),
            .frame = text("frame")};
}

// Slashes on both sides make plain string tests respect whole names: "/Dialog/OkButton/" ends with
// "/OkButton/", while "/Dialog/BigOkButton/" does not.
std::string delimited(std::string_view path) {
    return fmt::format("/{}/", path);
}

}  // namespace

Screen::Screen(std::string_view dump) {
    rapidjson::Document document;
    // A dump that is not a JSON array leaves the list empty, so later lookups find nothing.
    if (!document.Parse(dump.data(), dump.size()).IsArray()) return;
    for (const rapidjson::Value& entry : document.GetArray()) nodes_.push_back(toNode(entry));
}

ShownNode Screen::operator[](std::string_view pathEnd) const {
    const std::vector<ShownNode> found = all(pathEnd);
    if (!found.empty()) return found.back();
    ADD_FAILURE() << pathEnd << " is not on screen:\n" << describe();
    return {};
}

std::vector<ShownNode> Screen::all(std::string_view pathEnd) const {
    std::vector<ShownNode> found;
    const ShownNode* previous = nullptr;
    for (const ShownNode& node : nodes_) {
        // True when the node just before has the same path or a deeper one. After "A/B/C", an
        // entry "A/B" is taken for a nameless child of B and not counted again. `previous`
        // therefore moves on at every node, matching or not.
        const bool isInside = previous && delimited(previous->path).starts_with(delimited(node.path));
        if (!isInside && delimited(node.path).ends_with(delimited(pathEnd))) found.push_back(node);
        previous = &node;
    }
    return found;
}

std::vector<ShownNode> Screen::within(std::string_view pathEnd) const {
    std::vector<ShownNode> found;
    std::ranges::copy_if(nodes_, std::back_inserter(found), [&](const ShownNode& node) {
        return delimited(node.path).find(delimited(pathEnd)) != std::string::npos;
    });
    return found;
}

bool Screen::showsText(std::string_view text) const {
    return std::ranges::any_of(nodes_,
                               [&](const ShownNode& node) { return node.text.find(text) != text.npos; });
}

std::string Screen::describe() const {
    std::string lines;
    for (const auto& [path, box, angle, text, frame] : nodes_) {
        lines += fmt::format("{} [{:.0f} {:.0f} {:.0f} {:.0f}] {:.80}{}\n", path, box.minX(), box.minY(),
                             box.size.width, box.size.height, text, frame);
    }
    return lines;
}

}  // namespace test
