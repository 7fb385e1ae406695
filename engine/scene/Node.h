// The element of the scene graph. A node is placed from its parent's lower-left corner, by its own anchor,
// and owns its children. Its actions and timers run only while it is on stage.
#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/events/Connection.h"
#include "engine/scene/Component.h"

namespace kivra {

class Action;
class ActionRunner;
struct Canvas;

inline constexpr int kNoTag = -1;

class Node : public Ref {
public:
    using Children = std::vector<Ptr<Node>>;

    Node();
    ~Node() override;

    /// The second step of `create`; false makes that give null.
    virtual bool init() { return true; }

    // Identity

    const std::string& getName() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

    /// Null unless the stored value is exactly a T.
    template <class T>
    const T* getUserData() const {
        return std::any_cast<T>(&userData_);
    }
    void setUserData(std::any data) { userData_ = std::move(data); }
    Ref* getUserObject() const { return userObject_; }
    void setUserObject(Ref* object) { userObject_ = object; }

    /// False when the node has a component of that name already.
    bool addComponent(Component* component);
    Component* getComponent(std::string_view name) const;

    // Place

    Vec2 getPosition() const { return position_; }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }
    virtual void setPosition(Vec2 position);
    void setPositionX(float x) { setPosition({x, position_.y}); }
    void setPositionY(float y) { setPosition({position_.x, y}); }

    Size getContentSize() const { return contentSize_; }
    virtual void setContentSize(Size size);
    /// In fractions of the content size.
    Vec2 getAnchorPoint() const { return anchor_; }
    void setAnchorPoint(Vec2 anchor) { move(anchor_, anchor); }

    float getScale() const { return scale_.x; }
    float getScaleX() const { return scale_.x; }
    float getScaleY() const { return scale_.y; }
    void setScale(float scale) { setScale(scale, scale); }
    void setScale(float x, float y) { move(scale_, {x, y}); }
    void setScaleX(float x) { setScale(x, scale_.y); }
    float getRotation() const { return rotation_; }
    void setRotation(float degrees) { move(rotation_, degrees); }
    Vec2 getSkew() const { return skew_; }
    void setSkew(Vec2 degrees) { move(skew_, degrees); }

    const Transform& getNodeToParentTransform() const;
    Transform getNodeToWorldTransform() const;
    /// Node space has its origin at the node's lower-left corner; world space is the screen.
    Vec2 convertToWorldSpace(Vec2 point) const { return getNodeToWorldTransform().apply(point); }
    Vec2 convertToNodeSpace(Vec2 point) const { return getNodeToWorldTransform().inverse().apply(point); }
    /// The upright box around the content, in the parent's space.
    Rect getBoundingBox() const { return getNodeToParentTransform().bounds({{}, contentSize_}); }
    Rect getWorldBox() const { return getNodeToWorldTransform().bounds({{}, contentSize_}); }
    /// Whether a screen point lies on the content, and no ancestor clips it away.
    bool containsWorldPoint(Vec2 point) const;

    // Look

    bool isVisible() const { return visible_; }
    virtual void setVisible(bool visible);
    /// On stage, and visible like all its ancestors.
    bool isShown() const;

    /// A tint; its alpha is ignored, for that is the opacity.
    Color getColor() const { return tint_.withAlpha(kOpaque); }
    void setColor(Color color) { restyle(tint_, color.withAlpha(tint_.a)); }
    uint8_t getOpacity() const { return tint_.a; }
    void setOpacity(uint8_t opacity) { restyle(tint_, tint_.withAlpha(opacity)); }
    /// Whether the children are tinted, or faded, with this node. Both are off at first.
    void setCascadeColorEnabled(bool enabled) { restyle(cascadesColor_, enabled); }
    void setCascadeOpacityEnabled(bool enabled) { restyle(cascadesOpacity_, enabled); }
    bool isCascadeColorEnabled() const { return cascadesColor_; }
    bool isCascadeOpacityEnabled() const { return cascadesOpacity_; }

    /// Cuts the node and its descendants to its world box.
    void setClippingEnabled(bool enabled) { restyle(clips_, enabled); }
    bool isClippingEnabled() const { return clips_; }

    /// Siblings draw by z order, then by age; those below 0 draw before their parent.
    int getLocalZOrder() const { return localZ_; }
    void setLocalZOrder(int z);
    /// Lifts this node's own picture, not its children's, over all those of a lower global order.
    float getGlobalZOrder() const { return globalZ_; }
    virtual void setGlobalZOrder(float z) { restyle(globalZ_, z); }

    // Tree. A container that keeps its children in an inner node overrides the virtual ones.

    Node* getParent() const { return parent_; }
    /// A null child, or one that has a parent, is refused with a log line.
    virtual void addChild(Node* child);
    void addChild(Node* child, int z);
    void addChild(Node* child, int z, std::string name);
    /// With `cleanup` the actions and timers of the child and its descendants end; without, they wait.
    /// The child lives to the end of the frame at least.
    virtual void removeChild(Node* child, bool cleanup = true);
    virtual void removeAllChildren(bool cleanup = true);
    void removeFromParent(bool cleanup = true);
    /// In the order of adding. Copy the list to add or remove while walking it.
    virtual const Children& getChildren() const { return children_; }
    size_t getChildrenCount() const { return getChildren().size(); }

    /// Adds a part of the node itself, such as a button's label. It is not among `getChildren`, and is
    /// always tinted and faded with the node. `removeFromParent` takes it out again.
    void addProtectedChild(Node* child, int z = 0);
    bool isProtectedChild() const { return protected_; }
    /// The children and the protected children, from back to front.
    const Children& getDrawOrder() const { return drawOrder_; }

    /// Each search gives its first match, or null when there is none or it is not a T.
    template <class T = Node>
    T* getChildByName(std::string_view name) const {
        return dynamic_cast<T*>(childNamed(name));
    }
    template <class T = Node>
    T* getChildByTag(int tag) const {
        return dynamic_cast<T*>(childTagged(tag));
    }
    /// Looks among the children, and then below each of them.
    template <class T = Node>
    T* findDescendant(std::string_view name) const {
        return dynamic_cast<T*>(descendantNamed(name));
    }
    /// Visits each child and then its descendants. The visitor may change the tree.
    void forEachDescendant(const std::function<void(Node&)>& visitor) const;

    // Life on stage

    bool isRunning() const { return running_; }
    /// The node, and then its children, come on stage or leave it. An override calls the base.
    virtual void onEnter();
    virtual void onExit();
    /// Ends the actions and timers of the node and its descendants.
    virtual void cleanup();
    /// Holds a listener for as long as the node lives.
    void keep(Connection connection) { connections_.push_back(std::move(connection)); }

    /// Starts with the next frame. See engine/actions/Actions.h.
    void runAction(Action action, int tag = kNoTag);
    void stopAllActions();
    void stopActionsByTag(int tag);
    bool isActionRunning(int tag) const;
    size_t getNumberOfRunningActions() const;

    /// Has `update` called every frame.
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float /*seconds*/) {}
    /// Named timers, as the scheduler's.
    void schedule(std::string_view key, float interval, std::function<void(float)> callback);
    void scheduleOnce(std::string_view key, float delay, std::function<void()> callback);

    // Layout and drawing

    /// Has `doLayout` called before the frame ends, once the node is on stage.
    void requestLayout();
    /// Runs the layouts that were requested in this subtree now, parents first.
    void updateLayout();
    /// Draws the subtree on its parent's canvas.
    void visit(Canvas canvas);

    /// What the node itself shows, for inspection; empty when it shows no text, or no picture.
    virtual std::string getShownText() const { return {}; }
    virtual std::string getShownFrameName() const { return {}; }

protected:
    virtual void doLayout() {}
    /// Draws the node's own picture, in node space.
    virtual void draw(Canvas& /*canvas*/) {}
    /// Tells the director that the picture has changed.
    void invalidate() const;
    /// Sets a member that the picture depends on.
    template <class T>
    void restyle(T& member, const T& value) {
        if (member == value) return;
        member = value;
        invalidate();
    }
    /// Makes the position that of the lower-left corner, and the anchor only a pivot.
    void placeByCorner() { move(placedByCorner_, true); }

private:
    template <class T>
    void move(T& member, const T& value) {
        transformStale_ = transformStale_ || member != value;
        restyle(member, value);
    }
    bool canAdopt(const Node* child) const;
    void adopt(Node& child);
    void insertInDrawOrder(Node& child);
    void pauseTimersOffStage();
    void visitChild(Node& child, Canvas canvas) const;
    Node* childNamed(std::string_view name) const;
    Node* childTagged(int tag) const;
    Node* descendantNamed(std::string_view name) const;

    Vec2 position_;
    Vec2 anchor_;
    Vec2 scale_{1, 1};
    Vec2 skew_;
    float rotation_ = 0;
    Size contentSize_;
    mutable Transform transform_;
    mutable bool transformStale_ = false;
    bool placedByCorner_ = false;

    Color tint_ = kWhite;
    bool visible_ = true;
    bool cascadesColor_ = false;
    bool cascadesOpacity_ = false;
    bool clips_ = false;
    int localZ_ = 0;
    float globalZ_ = 0;

    Node* parent_ = nullptr;
    Children children_;
    Children drawOrder_;
    uint64_t arrival_ = 0;
    bool protected_ = false;
    bool running_ = false;
    bool needsLayout_ = false;

    std::string name_;
    int tag_ = kNoTag;
    std::any userData_;
    Ptr<Ref> userObject_;
    std::vector<Ptr<Component>> components_;
    std::vector<Connection> connections_;
    std::unique_ptr<ActionRunner> actions_;
};

}  // namespace kivra
