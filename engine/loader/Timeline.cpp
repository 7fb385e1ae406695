/*
 * Reads the timeline of a scene file into one action for the scene's root. The timeline maps node
 * names to tracks; a track is a list of steps played in sequence, and the changes within a step
 * run together. Reading is all or nothing: an unreadable change fails its step, its track and then
 * the timeline. Names are matched to nodes when the action is run, so loading needs no node.
 */
#include <algorithm>
#include <map>
#include <vector>

#include "engine/actions/Actions.h"
#include "engine/loader/SceneFile.h"
#include "engine/loader/SceneLoader.h"
#include "engine/loader/SceneValues.h"

namespace kivra {
namespace scene_file {
namespace {

/// What each node does, by its name.
using Tracks = std::map<std::string, Action>;

// Value must be named by the caller, as it picks both the overload of read() and the type that the
// maker takes.
template <class Value>
std::optional<Action> changeTo(Action (*make)(float, Value), float seconds, const Json& json) {
    Value target{};
    return read(json, target) ? std::optional(make(seconds, target)) : std::nullopt;
}

std::optional<Action> readChange(std::string_view key, float seconds, const Json& value) {
    // The step's own duration is a member like the others, and becomes a delay. A step with
    // nothing else is therefore a pause. The value is not read again, as readStep has done so.
    if (key == "seconds") return actions::delay(seconds);
    if (key == "position") return changeTo<Vec2>(actions::moveTo, seconds, value);
    if (key == "scale") return changeTo<float>(actions::scaleTo, seconds, value);
    if (key == "rotation") return changeTo<float>(actions::rotateTo, seconds, value);
    if (key == "opacity") return changeTo<std::uint8_t>(actions::fadeTo, seconds, value);
    return std::nullopt;
}

// {"seconds": 0.5, "opacity": 0} becomes a delay of 0.5 and a fade to 0 over 0.5, spawned
// together.
std::optional<Action> readStep(const Json& step) {
    float seconds = 0;
    const Json* duration = findMember(step, "seconds");
    // findMember gives null for a step that is no object, so the call of GetObject below is
    // reached with objects only.
    if (!duration || !read(*duration, seconds) || seconds < 0) return std::nullopt;

    std::vector<Action> changes;
    for (const auto& member : step.GetObject()) {
        const auto change = readChange(member.name.GetString(), seconds, member.value);
        if (!change) return std::nullopt;
        changes.push_back(*change);
    }
    return actions::spawn(std::move(changes));
}

std::optional<Action> readTrack(const Json& track) {
    if (!track.IsArray()) return std::nullopt;
    std::vector<Action> steps;
    for (const Json& json : track.GetArray()) {
        const auto step = readStep(json);
        if (!step) return std::nullopt;
        steps.push_back(*step);
    }
    return actions::sequence(std::move(steps));
}

// The action lasts as long as its longest track: tracks of 1.5 and 2 seconds give 2.
Action playOnDescendants(const Tracks& tracks) {
    double duration = 0;
    for (const auto& [name, track] : tracks) duration = std::max(duration, track.getExactDuration());
    // The tracks are captured by copy because the action outlives the map in loadTimeline.
    return Action(duration, [tracks](const Action::Run& run) -> Action::Player {
        for (const auto& [name, track] : tracks) {
            // A name without a matching descendant is skipped, and the other tracks still run.
            if (Node* node = run.node.findDescendant(name)) node->runAction(track);
        }
        // The nodes run their tracks themselves, so the player has nothing to do while the time
        // passes.
        return [](double /*seconds*/) {};
    });
}

bool readTracks(const SceneFile& file, const Json& timeline, Tracks& tracks) {
    if (!timeline.IsObject()) return file.refuseValue("root", "timeline", timeline);
    for (const auto& member : timeline.GetObject()) {
        const auto track = readTrack(member.value);
        if (!track) return file.refuseValue("timeline", member.name.GetString(), member.value);
        // For a name that occurs twice, emplace keeps the first track, though the second must be
        // readable too.
        tracks.emplace(member.name.GetString(), *track);
    }
    return true;
}

}  // namespace
}  // namespace scene_file

// Only the timeline at the root of this very file counts, not those of files it includes. A scene
// without one gives nothing, and no fault is reported for that here.
std::optional<Action> loadTimeline(const std::string& file) {
    using namespace scene_file;
    const SceneFile scene(file);
    const Json* timeline = findMember(scene.root(), "timeline");
    Tracks tracks;
    if (!timeline || !readTracks(scene, *timeline, tracks)) return std::nullopt;
    return playOnDescendants(tracks);
}

}  // namespace kivra
