// A node's place, look and behaviour. Its tree is in NodeTree.cpp.
#include "engine/scene/Node.h"

#include <algorithm>

#include "engine/actions/ActionRunner.h"
#include "engine/app/Director.h"
#include "engine/base/Scheduler.h"
#include "engine/events/EventDispatcher.h"
#include "engine/render/Canvas.h"

namespace kivra {

Node::Node() = default;

Node::~Node() {
    // Timer callbacks hold a plain `this`, so they must end with the node.
    scheduler().unscheduleAll(this);
    events().forget(*this);
    // Others may still own a child or a component, and its plain pointer back would dangle.
    for (Node* child : drawOrder_) child->parent_ = nullptr;
    for (Component* component : components_) component->owner_ = nullptr;
}

bool Node::addComponent(Component* component) {
    if (!component || component->owner_ || getComponent(component->getName())) return false;
    component->owner_ = this;
    components_.emplace_back(component);
    return true;
}

Component* Node::getComponent(std::string_view name) const {
    const auto found = std::ranges::find(components_, name, &Component::getName);
    return found == components_.end() ? nullptr : found->get();
}

void Node::setPosition(Vec2 position) {
    move(position_, position);
}

void Node::setContentSize(Size size) {
    move(contentSize_, size);
}

const Transform& Node::getNodeToParentTransform() const {
    // Rebuilt only after a change; `move` sets the flag.
    if (!std::exchange(transformStale_, false)) return transform_;
    transform_ = Transform::scaling(scale_);
    if (rotation_ != 0) transform_ = Transform::rotation(rotation_) * transform_;
    // Points are skewed first, then scaled, then rotated.
    if (skew_ != Vec2{}) transform_ = transform_ * Transform::skewing(skew_);
    const Vec2 pivot = contentSize_.at(anchor_);
    // Makes the pivot land on the position. For size 100 by 40, a middle anchor, scale 2 and
    // position (200, 100), the pivot (50, 20) scales to (100, 40) and the offset is (100, 60);
    // placed by corner, it is (150, 80).
    transform_.offset = position_ + (placedByCorner_ ? pivot : Vec2{}) - transform_.applyLinear(pivot);
    return transform_;
}

Transform Node::getNodeToWorldTransform() const {
    return parent_ ? parent_->getNodeToWorldTransform() * getNodeToParentTransform()
                   : getNodeToParentTransform();
}

bool Node::containsWorldPoint(Vec2 point) const {
    // Starts at the parent, as the last test covers the node's own area.
    for (const Node* above = parent_; above; above = above->parent_) {
        if (above->clips_ && !above->getWorldBox().contains(point)) return false;
    }
    return Rect{{}, contentSize_}.contains(convertToNodeSpace(point));
}

void Node::setVisible(bool visible) {
    if (visible_ == visible) return;
    // A hidden node changes no picture, so it says so while it is the visible one of the two.
    invalidate();
    restyle(visible_, visible);
}

bool Node::isShown() const {
    return running_ && visible_ && (!parent_ || parent_->isShown());
}

void Node::invalidate() const {
    // `isShown` climbs the ancestors, so it comes last; once a redraw is due, further changes skip
    // it.
    if (running_ && !director().needsRedraw() && isShown()) director().requestRedraw();
}

// The canvas is a copy, so what is set here reaches the descendants but not the siblings.
void Node::visit(Canvas canvas) {
    if (!visible_) return;
    canvas.transform = canvas.transform * getNodeToParentTransform();
    canvas.tint = canvas.tint * tint_;
    canvas.globalZ = globalZ_;
    if (clips_) canvas.clip = canvas.clip.intersection(canvas.transform.bounds({{}, contentSize_}));

    auto child = drawOrder_.begin();
    // Relies on `drawOrder_` being sorted by local z.
    for (; child != drawOrder_.end() && (*child)->localZ_ < 0; ++child) visitChild(**child, canvas);
    // Drawing gets its own copy, because `draw` may alter the transform. At opacity 0 only the
    // node's own picture is skipped; children that do not fade with it still show.
    if (Canvas own = canvas; own.tint.a > 0) draw(own);
    for (; child != drawOrder_.end(); ++child) visitChild(**child, canvas);
}

void Node::visitChild(Node& child, Canvas canvas) const {
    // Keeps the alpha, which the next line decides: under a red parent at opacity 128 that
    // cascades only opacity, a child starts from white at 128.
    if (!cascadesColor_ && !child.protected_) canvas.tint = kWhite.withAlpha(canvas.tint.a);
    if (!cascadesOpacity_ && !child.protected_) canvas.tint.a = kOpaque;
    child.visit(canvas);
}

void Node::requestLayout() {
    // Kept even off stage, where the director is not told.
    needsLayout_ = true;
    if (running_) director().requestLayout();
}

void Node::updateLayout() {
    // Cleared before the call, so a request made during `doLayout` is not lost.
    if (std::exchange(needsLayout_, false)) doLayout();
    // Walks a copy, since a layout may add or remove children. Going down after the node's own
    // layout also serves requests it made of its children.
    for (Node* child : Children(drawOrder_)) child->updateLayout();
}

void Node::runAction(Action action, int tag) {
    // Made with the first action; the other action methods take null to mean that none run.
    if (!actions_) actions_ = std::make_unique<ActionRunner>(*this);
    actions_->run(std::move(action), tag);
}

void Node::stopAllActions() {
    if (actions_) actions_->stopAll();
}

void Node::stopActionsByTag(int tag) {
    if (actions_) actions_->stop(tag);
}

bool Node::isActionRunning(int tag) const {
    return actions_ && actions_->isRunning(tag);
}

size_t Node::getNumberOfRunningActions() const {
    return actions_ ? actions_->size() : 0;
}

void Node::scheduleUpdate() {
    scheduler().scheduleUpdate(this, 0, [this](float seconds) { update(seconds); });
    // A timer set off stage must not tick yet.
    pauseTimersOffStage();
}

void Node::unscheduleUpdate() {
    scheduler().unscheduleUpdate(this);
}

void Node::schedule(std::string_view key, float interval, std::function<void(float)> callback) {
    scheduler().schedule(this, key, interval, std::move(callback));
    pauseTimersOffStage();
}

void Node::scheduleOnce(std::string_view key, float delay, std::function<void()> callback) {
    scheduler().scheduleOnce(this, key, delay, std::move(callback));
    pauseTimersOffStage();
}

void Node::pauseTimersOffStage() {
    if (!running_) scheduler().pause(this);
}

}  // namespace kivra
