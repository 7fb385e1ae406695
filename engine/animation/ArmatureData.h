// Skeletons and their animations, as read from ".ExportJson" files. docs/resources.md has the format.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/actions/Ease.h"
#include "engine/base/Geometry.h"

namespace kivra {

struct BonePose {
    Vec2 position;
    Vec2 scale{1, 1};
    Vec2 skew;
    float rotation = 0;
    float opacity = 255;
    int z = 0;
    int display = 0;  ///< Which of the bone's sprite frames shows; -1 for none.
};

struct BoneKey {
    int frame = 0;
    BonePose pose;
    Ease ease;  ///< Towards the next key; empty for an even pace.
};

struct BoneData {
    std::string name;
    std::string parent;                 ///< An earlier bone, or empty.
    std::vector<std::string> displays;  ///< Sprite frame names.
};

struct AnimationData {
    int frames = 0;
    bool loops = false;
    std::map<std::string, std::vector<BoneKey>> tracks;  ///< By bone, each in the order of its frames.
};

struct ArmatureData {
    std::string name;
    float frameRate = 60;
    std::vector<BoneData> bones;
    std::map<std::string, AnimationData, std::less<>> animations;
};

class ArmatureLibrary {
public:
    /// Reads an armature, in place of any of the same name; the sheet with its frames is loaded apart.
    /// False, with a log line that says where the fault is, when the file is missing or broken.
    bool addFile(const std::string& file);
    /// Null when there is none of that name.
    std::shared_ptr<const ArmatureData> find(std::string_view name) const;
    void clear() { armatures_.clear(); }

private:
    std::map<std::string, std::shared_ptr<const ArmatureData>, std::less<>> armatures_;
};

/// The process's armatures.
ArmatureLibrary& armatures();

}  // namespace kivra
