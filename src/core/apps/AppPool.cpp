#include "core/apps/AppPool.h"

#include "common/text/Utils.h"
#include "contract/Assertion.h"

namespace core {

bool AppPool::addApp(AppNodePtr node) {
    if (!common::verify(node)) return false;
    if (findApp(node->id()) || findApp(node->name())) return false;
    idByName_[ConvertAppName(node->name())] = node->id();
    byId_[node->id()] = node;
    return true;
}

AppNodePtr AppPool::findApp(int id) const {
    const auto found = byId_.find(id);
    return found == byId_.end() ? nullptr : found->second;
}

AppNodePtr AppPool::findApp(const std::string& name) const {
    const auto found = idByName_.find(ConvertAppName(name));
    return found == idByName_.end() ? nullptr : findApp(found->second);
}

bool AppPool::removeApp(int id) {
    // Held to the end: the app's destructor may look into the pool.
    const AppNodePtr node = findApp(id);
    if (!node) return false;
    idByName_.erase(ConvertAppName(node->name()));
    byId_.erase(id);
    return true;
}

bool AppPool::removeApp(const std::string& name) {
    const AppNodePtr node = findApp(name);
    return node && removeApp(node->id());
}

void AppPool::removeAllApps() {
    while (!byId_.empty()) removeApp(byId_.rbegin()->first);
}

void AppPool::forEach(const Visitor& visit) const {
    for (const auto& [id, node] : byId_) {
        if (!visit(*node)) return;
    }
}

void AppPool::forEachOverlay(const Visitor& visit) const {
    forEach([&](AppNode& node) { return node.getViewType() != ViewType::Overlay || visit(node); });
}

std::string AppPool::ConvertAppName(const std::string& name) {
    return common::Utils::toLower(name);
}

}  // namespace core
