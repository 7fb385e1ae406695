/*
 * Builds a tree of bones, each a joint with a sprite, from named data and moves it along the
 * tracks of an animation. init() adds the bones, play() picks an animation, and update() then
 * carries frame_ on by the time that has passed. They all pose through showFrame(), which stores
 * the frame and works out each bone's pose from its keys. At the last frame finishPass() starts
 * over or pauses, then tells the listener.
 */
#include "engine/animation/Armature.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/Time.h"

namespace kivra {
namespace {

/// The z order and the display do not blend: they change at their key.
BonePose blend(BonePose from, const BonePose& to, float share) {
    from.position += (to.position - from.position) * share;
    from.scale += (to.scale - from.scale) * share;
    from.skew += (to.skew - from.skew) * share;
    from.rotation = std::lerp(from.rotation, to.rotation, share);
    from.opacity = std::lerp(from.opacity, to.opacity, share);
    return from;
}

BonePose poseAt(const std::vector<BoneKey>& keys, double frame) {
    // The keys must be in order of frame. Before the first key its pose holds, after the last one
    // that pose stays, and without keys the default pose is used. Between keys at 0 and 10, frame
    // 4 gives a time of 0.4, bent by the ease of the earlier key if it has one.
    const auto next = std::ranges::find_if(keys, [frame](const BoneKey& key) { return key.frame > frame; });
    if (next == keys.begin()) return keys.empty() ? BonePose{} : next->pose;
    const BoneKey& last = *std::prev(next);
    if (next == keys.end()) return last.pose;
    const auto time = static_cast<float>((frame - last.frame) / (next->frame - last.frame));
    return blend(last.pose, next->pose, last.ease ? last.ease(time) : time);
}

}  // namespace

Armature::Armature(std::string_view name) : data_(armatures().find(name)) {
    if (!data_) logError("armature", "There is no armature \"{}\"", name);
}

bool Armature::init() {
    if (!data_) return false;
    for (const BoneData& bone : data_->bones) addBone(bone);
    showFrame(0);
    return true;
}

void Armature::addBone(const BoneData& data) {
    Bone bone{create<Node>(), create<Sprite>()};
    for (const std::string& name : data.displays) {
        bone.displays.push_back(spriteFrames().get(name));
        bone.displays.back().name = name;
    }
    bone.joint->addProtectedChild(bone.sprite);
    // A parent must come before its children in the data, or at() throws. Children hang on the
    // parent's joint, so they follow its pose.
    Node* parent = data.parent.empty() ? this : bones_.at(data.parent).joint;
    parent->addProtectedChild(bone.joint);
    bones_.emplace(data.name, std::move(bone));
}

void Armature::replaceFrame(std::string_view name, const SpriteFrame& frame) {
    for (const BoneData& bone : data_->bones) {
        for (size_t index = 0; index < bone.displays.size(); ++index) {
            // Compares with the name in the data, which does not change, so a picture can be
            // replaced again under the same name.
            if (bone.displays[index] == name) bones_.at(bone.name).displays[index] = frame;
        }
    }
    showFrame(frame_);
}

Sprite* Armature::getBoneSprite(const std::string& bone) const {
    const auto found = bones_.find(bone);
    return found == bones_.end() ? nullptr : found->second.sprite;
}

bool Armature::play(std::string_view name) {
    const auto found = data_->animations.find(name);
    if (found == data_->animations.end()) {
        logError("armature", "\"{}\" has no animation \"{}\"", data_->name, name);
        return false;
    }
    animation_ = &found->second;
    gotoAndPlay(0);
    notify(MovementEvent::Start);
    return true;
}

void Armature::gotoAndPlay(int frame) {
    gotoAndPause(frame);
    resume();
}

void Armature::gotoAndPause(int frame) {
    pause();
    if (animation_) showFrame(std::clamp(frame, 0, animation_->frames));
}

void Armature::pause() {
    playing_ = false;
    unscheduleUpdate();
}

void Armature::resume() {
    playing_ = animation_ != nullptr;
    if (playing_) scheduleUpdate();
}

void Armature::stop() {
    pause();
    // The last pose stays, as showFrame() works out no new one without an animation.
    animation_ = nullptr;
}

void Armature::onEnter() {
    Node::onEnter();
    // Being moved to another parent may have ended the update.
    if (playing_) scheduleUpdate();
}

void Armature::update(float seconds) {
    const double rate = data_->frameRate * speedScale_;
    // A negative speed plays backwards and stays at frame 0 without finishing.
    const double reached = std::max(frame_ + seconds * rate, 0.0);
    const double end = animation_->frames;
    const bool finished = rate > 0 && hasPassed(end / rate, reached / rate);
    showFrame(finished ? end : reached);
    // Called through a copy, which lasts even if onFrame_ is replaced meanwhile. The callback may
    // also pause, seek or play another animation, so the next line looks again before it ends the
    // pass.
    if (const auto callback = onFrame_) callback(getCurrentFrameIndex());
    if (finished && playing_ && frame_ == end) finishPass(reached - end);
}

void Armature::finishPass(double framesOver) {
    if (animation_->loops) {
        // Carries the overrun into the next pass, so that the loop keeps time: 13 reached of 12
        // frames goes on at frame 1.
        showFrame(std::fmod(std::max(framesOver, 0.0), animation_->frames));
        return notify(MovementEvent::LoopComplete);
    }
    // Comes before the callback, so that a play() in there is not paused again.
    pause();
    notify(MovementEvent::Complete);
}

void Armature::showFrame(double frame) {
    frame_ = frame;
    for (auto& [name, bone] : bones_) {
        if (animation_) {
            const auto track = animation_->tracks.find(name);
            bone.pose = track == animation_->tracks.end() ? BonePose{} : poseAt(track->second, frame);
        }
        bone.show();
    }
}

void Armature::Bone::show() const {
    joint->setPosition(pose.position);
    joint->setScale(pose.scale.x, pose.scale.y);
    joint->setSkew(pose.skew);
    joint->setRotation(pose.rotation);
    joint->setOpacity(static_cast<uint8_t>(std::clamp(pose.opacity, 0.f, float{kOpaque})));
    joint->setLocalZOrder(pose.z);
    // A negative display turns into a huge index, which hides the sprite.
    const auto display = static_cast<size_t>(pose.display);
    sprite->setVisible(display < displays.size());
    if (sprite->isVisible() && sprite->getSpriteFrame() != displays[display])
        sprite->setSpriteFrame(displays[display]);
}

void Armature::notify(MovementEvent event) {
    if (const auto callback = onMovement_) callback(event);
}

}  // namespace kivra
