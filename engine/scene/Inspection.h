// What is on screen, as data: for scripts and tests.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Geometry.h"

namespace kivra {

class Node;

struct NodeReport {
    Node* node;
    std::string path;  ///< The names from the root down, joined by "/"; nameless nodes add nothing.
    Rect box;          ///< On screen.
    float angle;       ///< On screen, from 0 up to 360.
    std::string text;
    std::string frame;
};

/// The visible nodes that have a name, a text or a picture: parents before children, siblings from back to
/// front. A node reports the text and the picture of its protected children as its own.
std::vector<NodeReport> inspect(Node& root);

/// The frontmost visible node whose path ends in the whole names of `pathEnd`, or null.
Node* findVisible(Node& root, std::string_view pathEnd);

}  // namespace kivra
