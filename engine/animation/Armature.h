#pragma once

#include "engine/animation/ArmatureData.h"
#include "engine/scene/Sprite.h"

namespace kivra {

enum class MovementEvent { Start = 0, Complete = 1, LoopComplete = 2 };

/// A skeleton of sprites that plays named key-frame animations. Its bones are placed from its position,
/// and take their sprite frames from the cache when it is created. Its content size stays zero.
class Armature : public Node {
public:
    /// `create<Armature>(name)` gives null, with a log line, when the library has none of that name.
    explicit Armature(std::string_view name);
    bool init() override;

    /// Shows `frame` wherever this armature would show the frame named `name`.
    void replaceFrame(std::string_view name, const SpriteFrame& frame);

    /// The sprite that shows a bone, or null when there is no such bone.
    Sprite* getBoneSprite(const std::string& bone) const;

    /// Starts an animation at its frame 0. False, with a log line, when there is none of that name.
    bool play(std::string_view name);
    /// Jumps within the current animation.
    void gotoAndPlay(int frame);
    void gotoAndPause(int frame);
    /// Holds the present pose; no event follows.
    void pause();
    void resume();
    /// Holds the present pose for good.
    void stop();
    int getCurrentFrameIndex() const { return static_cast<int>(frame_); }
    /// Multiplies the file's frame rate.
    void setSpeedScale(float scale) { speedScale_ = scale; }

    /// The callbacks may do anything to the armature, remove it or replace themselves.
    void setMovementCallback(std::function<void(MovementEvent)> callback) {
        onMovement_ = std::move(callback);
    }
    /// Called with the frame index each time that playing has moved on, before any completion.
    void setFrameCallback(std::function<void(int frame)> callback) { onFrame_ = std::move(callback); }

    void onEnter() override;
    void update(float seconds) override;

private:
    struct Bone {
        Node* joint;
        Sprite* sprite;
        std::vector<SpriteFrame> displays;
        BonePose pose;

        void show() const;
    };

    void addBone(const BoneData& data);
    void showFrame(double frame);
    void finishPass(double framesOver);
    void notify(MovementEvent event);

    std::shared_ptr<const ArmatureData> data_;
    std::map<std::string, Bone> bones_;
    const AnimationData* animation_ = nullptr;
    double frame_ = 0;
    float speedScale_ = 1;
    bool playing_ = false;
    std::function<void(MovementEvent)> onMovement_;
    std::function<void(int)> onFrame_;
};

}  // namespace kivra
