/*
 * Reads and parses a scene file on construction and logs the first fault that stops it. Nothing is
 * thrown: the caller tests the object, then walks the root and reports later faults through the
 * same refuse methods, whose constant false can be returned directly as the caller's own failure.
 */
#include "engine/loader/SceneFile.h"

#include "engine/base/Log.h"
#include "engine/files/Files.h"
#include "engine/files/Json.h"

namespace kivra::scene_file {

SceneFile::SceneFile(std::string name) : name_(std::move(name)) {
    const auto text = files::tryRead(name_);
    if (!text) {
        logError("scene", "Cannot load {}: no such file", name_);
    } else if (const auto parsed = parseJson(*text, json_); !parsed) {
        logError("scene", "Cannot load {}: {}", name_, parsed.describe());
    } else if (!json_.IsObject()) {
        refuse("root", "a node must be an object");
    }
}

bool SceneFile::refuse(std::string_view place, std::string_view fault) const {
    logError("scene", "Cannot load {}: at {}: {}", name_, place, fault);
    return false;
}

bool SceneFile::refuseValue(std::string_view place, std::string_view key,
                            const rapidjson::Value& value) const {
    // Only a string is quoted back. The text "abc" under "tag" is logged as "tag" cannot take
    // "abc", while a number or an object appears as "this value".
    const auto shown = value.IsString() ? fmt::format("\"{}\"", value.GetString()) : "this value";
    return refuse(place, fmt::format("\"{}\" cannot take {}", key, shown));
}

}  // namespace kivra::scene_file
