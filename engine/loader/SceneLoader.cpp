/*
 * Turns the JSON description of a scene into a tree of nodes. The JSON is walked twice: first to
 * gather sheet names for prefetching, then to build each node before its children. An include is
 * built by a nested Builder, and the root of that file takes the place of the node that named it.
 * A fault at any depth comes back as null through the whole recursion, so a half-built scene is
 * not returned. Layout runs last, on the finished tree.
 */
#include "engine/loader/SceneLoader.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "engine/loader/ObjectFactory.h"
#include "engine/loader/SceneFile.h"
#include "engine/loader/SceneKeys.h"
#include "engine/loader/SceneValues.h"

namespace kivra {
namespace scene_file {
namespace {

/// Ends a scene that includes itself.
constexpr int kMaxIncludeDepth = 8;
/// The keys that set nothing on a node.
constexpr std::array<std::string_view, 5> kStructuralKeys{"type", "include", "sheets", "children",
                                                          "timeline"};

// The answer depends on the node's class as well as on the name, since an entry of keys() counts
// only if it suits the node. Structural keys pass for any node.
bool hasKey(const Node& node, std::string_view name) {
    return std::ranges::count(kStructuralKeys, name) > 0 ||
           std::ranges::any_of(keys(), [&](const Key& key) { return key.name == name && key.suits(node); });
}

/// Makes the nodes of one file. A place is the path to a node: names, or positions where there are none.
class Builder {
public:
    Builder(const std::string& file, int includeDepth) : file_(file), includeDepth_(includeDepth) {}

    // The prefetch gets the names from the whole file before the first node is made. Sheets of
    // included files are not among them; the nested Builder collects those itself.
    Node* build() const {
        if (!file_) return nullptr;
        std::vector<std::string> sheets;
        collectSheets(file_.root(), sheets);
        spriteFrames().prefetchSheets(sheets);
        return buildNode(file_.root(), "root");
    }

private:
    /// Those of the node and of all its children, which are checked as they are built.
    static void collectSheets(const Json& json, std::vector<std::string>& sheets) {
        // Malformed parts are passed over without a word here, because buildNode and loadSheets
        // report them with their place.
        if (!json.IsObject()) return;
        if (const Json* named = findMember(json, "sheets"); named && named->IsArray()) {
            for (const Json& sheet : named->GetArray()) {
                if (sheet.IsString()) sheets.emplace_back(sheet.GetString());
            }
        }
        if (const Json* children = findMember(json, "children"); children && children->IsArray()) {
            for (const Json& child : children->GetArray()) collectSheets(child, sheets);
        }
    }

    // The order matters: sheets come first because applying a key may look up a sprite frame in
    // them, and the node must exist before its keys can be checked against its class. Children
    // come last, so they can also use the sheets of their ancestors.
    Node* buildNode(const Json& json, const std::string& place) const {
        if (!json.IsObject()) return refuse(place, "a node must be an object");
        if (!loadSheets(json, place)) return nullptr;
        Node* node = makeNode(json, place);
        // Unknown keys are refused before any value is applied.
        if (!node || !checkKeys(*node, json, place) || !applyKeys(*node, json, place)) return nullptr;
        node->setCascadeOpacityEnabled(true);
        return addChildren(*node, json, place) ? node : nullptr;
    }

    bool loadSheets(const Json& json, const std::string& place) const {
        const Json* sheets = findMember(json, "sheets");
        if (!sheets) return true;
        if (!sheets->IsArray()) return file_.refuseValue(place, "sheets", *sheets);
        // Stops at the first sheet that is not a string or that addSheet turns down.
        return std::all_of(sheets->Begin(), sheets->End(), [&](const Json& sheet) {
            return sheet.IsString() ? spriteFrames().addSheet(sheet.GetString())
                                    : file_.refuseValue(place, "sheets", sheet);
        });
    }

    // "include" is looked at before "type". With neither, the result is a plain Node.
    Node* makeNode(const Json& json, const std::string& place) const {
        if (const Json* file = findMember(json, "include")) return include(*file, place);
        const Json* type = findMember(json, "type");
        if (!type) return create<Node>();
        Node* node = type->IsString() ? objectFactory().createObject(type->GetString()) : nullptr;
        if (!node) file_.refuseValue(place, "type", *type);
        return node;
    }

    // The keys and children beside "include" are then handled by buildNode as for any other node,
    // so they are applied on top of what the included file has set on its root.
    Node* include(const Json& file, const std::string& place) const {
        if (!file.IsString()) return refuse(place, "\"include\" must name a file");
        // The first file has depth 0, so a chain can reach depth 8, nine files in all, and an
        // include within the ninth is refused.
        if (includeDepth_ == kMaxIncludeDepth) return refuse(place, "the includes nest too deeply");
        return Builder(file.GetString(), includeDepth_ + 1).build();
    }

    bool checkKeys(const Node& node, const Json& json, const std::string& place) const {
        for (const auto& member : json.GetObject()) {
            const char* name = member.name.GetString();
            if (!hasKey(node, name))
                return file_.refuse(place, fmt::format("this type has no key \"{}\"", name));
        }
        return true;
    }

    // Walks keys() and not the JSON, so the order of members in the file has no effect on the
    // result.
    bool applyKeys(Node& node, const Json& json, const std::string& place) const {
        for (const Key& key : keys()) {
            const Json* value = findMember(json, key.name);
            // A name can be in the JSON and in keys() while this entry is meant for another class,
            // hence the second test of suits.
            if (value && key.suits(node) && !key.apply(node, *value))
                return file_.refuseValue(place, key.name, *value);
        }
        return true;
    }

    bool addChildren(Node& parent, const Json& json, const std::string& place) const {
        const Json* children = findMember(json, "children");
        if (!children) return true;
        if (!children->IsArray()) return file_.refuseValue(place, "children", *children);
        for (int index = 0; const Json& description : children->GetArray()) {
            // The index counts named children too: for a first child named "bar" and a second
            // without a name, the places are "root/bar" and "root/[1]".
            Node* child = buildNode(description, place + '/' + nameOf(description, index++));
            if (!child) return false;
            parent.addChild(child);
        }
        return true;
    }

    static std::string nameOf(const Json& json, int index) {
        const Json* name = findMember(json, "name");
        return name && name->IsString() ? name->GetString() : fmt::format("[{}]", index);
    }

    // Lets the methods that return a node report a fault and give null in one statement.
    Node* refuse(const std::string& place, std::string_view fault) const {
        file_.refuse(place, fault);
        return nullptr;
    }

    SceneFile file_;
    int includeDepth_;
};

}  // namespace
}  // namespace scene_file

Node* loadSceneFile(const std::string& file) {
    Node* root = scene_file::Builder(file, 0).build();
    if (root) {
        // Done once for the outermost root and not in build(), which also runs for included files
        // whose root has yet to get its keys and parent.
        ui::doLayout(*root);
        root->updateLayout();
    }
    return root;
}

}  // namespace kivra
