// Reads ".ExportJson" files.
#include <algorithm>

#include "engine/animation/ArmatureData.h"
#include "engine/loader/SceneFile.h"
#include "engine/loader/SceneValues.h"

namespace kivra {
namespace {

using scene_file::findMember;
using scene_file::Json;

// Turns one parsed file into an ArmatureData. The checks are chained with && and stop at the first
// fault, while place_ holds the path that the fault is logged with. A reader serves for a single
// read, because read moves data_ out.
class ArmatureReader {
public:
    explicit ArmatureReader(const scene_file::SceneFile& file) : file_(file) {}

    /// Null, with one log line, when the file has a fault.
    std::shared_ptr<const ArmatureData> read() {
        const Json& root = file_.root();
        // The bones must be read before the animations, since readAnimation looks each track's
        // name up among them.
        const bool whole = need(root, "name", data_.name) && allow(root, "frameRate", data_.frameRate) &&
                           readList(root, "bones", [&](const Json& bone) { return readBone(bone); }) &&
                           readNamed(root, "animations", [&](const char* name, const Json& animation) {
                               return readAnimation(animation, data_.animations[name]);
                           });
        return whole ? std::make_shared<const ArmatureData>(std::move(data_)) : nullptr;
    }

private:
    bool readBone(const Json& json) {
        BoneData bone;
        // Reads straight into a new element of the list. If that fails, readBone returns false and
        // the half-filled bone is dropped with it.
        const auto readDisplay = [&](const Json& name) {
            return scene_file::read(name, bone.displays.emplace_back()) ||
                   refuse("this must be a frame's name");
        };
        if (!need(json, "name", bone.name) || !allow(json, "parent", bone.parent)) return false;
        if (findMember(json, "displays") && !readList(json, "displays", readDisplay)) return false;
        if (hasBone(bone.name)) return refuse("there is a bone of that name already");
        // A bone joins data_.bones only after this check, so it can be neither its own parent nor
        // part of a loop, and one pass from the front meets each parent before its children.
        if (!bone.parent.empty() && !hasBone(bone.parent))
            return refuse("the parent must be an earlier bone");
        data_.bones.push_back(std::move(bone));
        return true;
    }

    bool readAnimation(const Json& json, AnimationData& animation) {
        if (!need(json, "frames", animation.frames) || !allow(json, "loop", animation.loops)) return false;
        if (animation.frames < 1) return refuse("\"frames\" must be above 0");
        // The track comes into being with its first key, so a bone with an empty list of keys gets
        // no track at all.
        return readNamed(json, "tracks", [&](const char* bone, const Json& keys) {
            if (!hasBone(bone)) return refuse("there is no such bone");
            return readItems(keys, [&](const Json& key) { return readKey(key, animation.tracks[bone]); });
        });
    }

    bool readKey(const Json& json, std::vector<BoneKey>& track) {
        // A key starts from the pose of the key before it, so the file need only name what
        // changes. After a key with x 10 and y 5, one that gives only x 20 has the position (20,
        // 5). The ease is not carried over.
        BoneKey key{.pose = track.empty() ? BonePose{} : track.back().pose};
        if (!need(json, "frame", key.frame) || !readPose(json, key.pose) || !readEase(json, key.ease))
            return false;
        // Frames must strictly rise: 0, 10, 10 is refused. Two neighbouring keys are thus at least
        // one frame apart.
        if (!track.empty() && key.frame <= track.back().frame) return refuse("the keys must be in order");
        track.push_back(std::move(key));
        return true;
    }

    bool readPose(const Json& json, BonePose& pose) {
        return allow(json, "x", pose.position.x) && allow(json, "y", pose.position.y) &&
               allow(json, "scaleX", pose.scale.x) && allow(json, "scaleY", pose.scale.y) &&
               allow(json, "skewX", pose.skew.x) && allow(json, "skewY", pose.skew.y) &&
               allow(json, "rotation", pose.rotation) && allow(json, "opacity", pose.opacity) &&
               allow(json, "z", pose.z) && allow(json, "display", pose.display);
    }

    bool readEase(const Json& json, Ease& result) {
        // "linear" stands for an empty Ease, which BoneKey takes as an even pace. It is also the
        // result when the key names no ease.
        static const std::map<std::string, Ease> kEases{{"linear", nullptr},
                                                        {"in", ease::in(2)},
                                                        {"out", ease::quadraticOut},
                                                        {"cubicOut", ease::cubicOut},
                                                        {"smooth", ease::smooth}};
        std::string name = "linear";
        if (!allow(json, "ease", name)) return false;
        if (!kEases.contains(name)) return refuse("there is no such ease");
        result = kEases.at(name);
        return true;
    }

    template <class T>
    bool allow(const Json& object, const char* key, T& result) {
        // A missing member counts as success and leaves `result` as it was, so the caller's
        // initial value is the default. Only a value that is there but cannot be read is refused.
        const Json* value = findMember(object, key);
        return !value || scene_file::read(*value, result) || file_.refuseValue(place_, key, *value);
    }

    template <class T>
    bool need(const Json& object, const char* key, T& result) {
        return has(object, key) && allow(object, key, result);
    }

    bool has(const Json& object, const char* key) {
        return findMember(object, key) || refuse("\"" + std::string(key) + "\" is missing");
    }

    template <class Reader>
    bool readList(const Json& object, const char* key, Reader readItem) {
        // The check must come first, as object[key] may only be used for a member that exists.
        return has(object, key) && within(key, [&] { return readItems(object[key], readItem); });
    }

    template <class Reader>
    bool readItems(const Json& list, Reader readItem) {
        if (!list.IsArray()) return refuse("this must be a list");
        for (rapidjson::SizeType index = 0; index < list.Size(); ++index) {
            // The index becomes a step of the path, counted from 0, so a fault in the third bone
            // is reported under root/bones/2.
            if (!within(std::to_string(index), [&] { return readItem(list[index]); })) return false;
        }
        return true;
    }

    template <class Reader>
    bool readNamed(const Json& object, const char* key, Reader readMember) {
        return has(object, key) && within(key, [&] {
                   if (!object[key].IsObject()) return refuse("this must be an object");
                   // Stops at the first member that fails, which keeps the log to one line.
                   return std::all_of(object[key].MemberBegin(), object[key].MemberEnd(),
                                      [&](const auto& member) {
                                          const char* name = member.name.GetString();
                                          return within(name, [&] { return readMember(name, member.value); });
                                      });
               });
    }

    /// Runs `read` one step further into the file.
    template <class Reader>
    bool within(const std::string& step, Reader read) {
        // The new path is built before the exchange stores it, and the old one comes back whether
        // or not `read` succeeded. Nested calls lengthen it step by step, from root to
        // root/animations and on to, say, root/animations/walk/tracks/arm/3.
        const std::string outer = std::exchange(place_, place_ + "/" + step);
        const bool whole = read();
        place_ = outer;
        return whole;
    }

    bool hasBone(const std::string& name) const {
        return std::ranges::count(data_.bones, name, &BoneData::name) > 0;
    }
    bool refuse(std::string_view fault) const { return file_.refuse(place_, fault); }

    // Only a reference, so the file must outlive the reader.
    const scene_file::SceneFile& file_;
    std::string place_ = "root";
    ArmatureData data_;
};

}  // namespace

bool ArmatureLibrary::addFile(const std::string& file) {
    const scene_file::SceneFile json(file);
    const auto data = json ? ArmatureReader(json).read() : nullptr;
    // Only a complete armature gets here, so a broken file leaves an earlier one of the same name
    // in place. The key is the name given inside the file, not the file's path.
    if (data) armatures_.insert_or_assign(data->name, data);
    return data != nullptr;
}

}  // namespace kivra
