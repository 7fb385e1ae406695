// A node's children, and their life on stage. Callbacks may change a list while it is walked, so walks that
// call out go over a copy.
#include <algorithm>

#include "engine/app/Director.h"
#include "engine/base/Log.h"
#include "engine/base/Scheduler.h"
#include "engine/scene/Node.h"

namespace kivra {
namespace {

uint64_t arrivals = 0;

Node* first(const Node::Children& nodes, auto matches) {
    const auto found = std::ranges::find_if(nodes, matches);
    return found == nodes.end() ? nullptr : found->get();
}

}  // namespace

void Node::addChild(Node* child) {
    if (!canAdopt(child)) return;
    child->protected_ = false;
    children_.emplace_back(child);
    adopt(*child);
}

void Node::addChild(Node* child, int z) {
    if (child) child->setLocalZOrder(z);
    addChild(child);
}

void Node::addChild(Node* child, int z, std::string name) {
    if (child) child->setName(std::move(name));
    addChild(child, z);
}

void Node::addProtectedChild(Node* child, int z) {
    if (!canAdopt(child)) return;
    child->protected_ = true;
    child->localZ_ = z;
    adopt(*child);
}

bool Node::canAdopt(const Node* child) const {
    if (child && !child->parent_ && child != this) return true;
    logError("scene", "\"{}\" refuses a child that is null or has a parent", name_);
    return false;
}

void Node::adopt(Node& child) {
    child.parent_ = this;
    child.arrival_ = ++arrivals;
    insertInDrawOrder(child);
    if (running_) child.onEnter();
}

void Node::insertInDrawOrder(Node& child) {
    const auto turn = [](const Node* node) { return std::pair(node->localZ_, node->arrival_); };
    drawOrder_.emplace(std::ranges::upper_bound(drawOrder_, turn(&child), {}, turn), &child);
}

void Node::setLocalZOrder(int z) {
    if (z == localZ_) return;
    restyle(localZ_, z);
    if (!parent_) return;
    const Ptr<Node> self = this;
    std::erase(parent_->drawOrder_, this);
    parent_->insertInDrawOrder(*this);
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child || child->parent_ != this) return;
    child->keepForFrame();
    if (child->running_) child->onExit();
    if (cleanup) child->cleanup();
    if (child->parent_ != this) return;
    child->parent_ = nullptr;
    std::erase(children_, child);
    std::erase(drawOrder_, child);
}

void Node::removeAllChildren(bool cleanup) {
    for (Node* child : Children(getChildren())) removeChild(child, cleanup);
}

void Node::removeFromParent(bool cleanup) {
    if (!parent_) return;
    if (protected_) return parent_->Node::removeChild(this, cleanup);
    parent_->removeChild(this, cleanup);
}

Node* Node::childNamed(std::string_view name) const {
    return first(getChildren(), [name](const Node* child) { return child->name_ == name; });
}

Node* Node::childTagged(int tag) const {
    return first(getChildren(), [tag](const Node* child) { return child->tag_ == tag; });
}

Node* Node::descendantNamed(std::string_view name) const {
    if (Node* child = childNamed(name)) return child;
    for (const Node* child : getChildren()) {
        if (Node* found = child->descendantNamed(name)) return found;
    }
    return nullptr;
}

void Node::forEachDescendant(const std::function<void(Node&)>& visitor) const {
    for (Node* child : Children(getChildren())) {
        visitor(*child);
        child->forEachDescendant(visitor);
    }
}

void Node::onEnter() {
    running_ = true;
    scheduler().resume(this);
    if (needsLayout_) director().requestLayout();
    invalidate();
    for (Node* child : Children(drawOrder_)) {
        if (running_ && child->parent_ == this && !child->running_) child->onEnter();
    }
}

void Node::onExit() {
    invalidate();
    running_ = false;
    scheduler().pause(this);
    for (Node* child : Children(drawOrder_)) {
        if (child->parent_ == this && child->running_) child->onExit();
    }
}

void Node::cleanup() {
    stopAllActions();
    scheduler().unscheduleAll(this);
    for (Node* child : Children(drawOrder_)) child->cleanup();
}

}  // namespace kivra
