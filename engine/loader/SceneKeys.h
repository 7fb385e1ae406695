#pragma once

#include <rapidjson/fwd.h>

#include <functional>
#include <span>

namespace kivra {
class Node;
}

namespace kivra::scene_file {

/// A key that the nodes of one class can have in a scene file.
struct Key {
    const char* name;
    bool (*suits)(const Node& node);
    /// Sets the value on a node that the key suits; false when the value is of the wrong kind.
    std::function<bool(Node& node, const rapidjson::Value& value)> apply;
};

/// All keys, in the order in which they are to be applied.
std::span<const Key> keys();

}  // namespace kivra::scene_file
