/*
 * Flattens the visible part of a scene into reports, depth first in draw order, and searches them
 * by path. `collect` carries the path down, while `shown` fetches a node's text or picture from
 * its protected parts; `findVisible` works on the finished list.
 */
#include "engine/scene/Inspection.h"

#include "engine/animation/Transition.h"

namespace kivra {
namespace {

/// What the node says that it shows, or else the first of its visible parts that says anything.
std::string shown(const Node& node, std::string (Node::*property)() const) {
    std::string value = (node.*property)();
    for (const Node* part : node.getDrawOrder()) {
        // Ordinary children are passed over, because `collect` reports them in their own right.
        if (value.empty() && part->isProtectedChild() && part->isVisible()) value = shown(*part, property);
    }
    return value;
}

// The path is a copy, so a name added here reaches the descendants but not the siblings.
void collect(Node& node, std::string path, std::vector<NodeReport>& reports) {
    if (!node.isVisible()) return;
    const bool named = !node.getName().empty();
    if (named) path += (path.empty() ? "" : "/") + node.getName();

    NodeReport report{&node, path, node.getWorldBox(), node.getNodeToWorldTransform().angle()};
    // A nameless protected part stays silent, as its text already stands in its parent's report.
    if (named || !node.isProtectedChild()) {
        report.text = shown(node, &Node::getShownText);
        report.frame = shown(node, &Node::getShownFrameName);
    }
    if (named || !report.text.empty() || !report.frame.empty()) reports.push_back(std::move(report));
    for (Node* child : node.getDrawOrder()) collect(*child, path, reports);
}

bool endsInNames(std::string_view path, std::string_view end) {
    // "play" matches "menu/play", where a slash precedes it, but not "display". The size test
    // comes first and keeps the index from falling below 0.
    return path.ends_with(end) && (path.size() == end.size() || path[path.size() - end.size() - 1] == '/');
}

}  // namespace

std::vector<NodeReport> inspect(Node& root) {
    if (const auto* transition = dynamic_cast<Transition*>(&root))
        return inspect(*transition->getIncomingScene());
    std::vector<NodeReport> reports;
    collect(root, {}, reports);
    return reports;
}

Node* findVisible(Node& root, std::string_view pathEnd) {
    Node* frontmost = nullptr;
    for (const NodeReport& report : inspect(root)) {
        // A nameless node carries the path of its nearest named ancestor and would match in its
        // place, so it is skipped. Later matches replace earlier ones.
        if (!report.node->getName().empty() && endsInNames(report.path, pathEnd)) frontmost = report.node;
    }
    return frontmost;
}

}  // namespace kivra
