#pragma once

#include <rapidjson/document.h>

#include <string>
#include <string_view>

namespace kivra::scene_file {

/// The JSON of one scene file, and the place to report its faults.
class SceneFile {
public:
    /// Logs why, when the file is missing or is no JSON object.
    explicit SceneFile(std::string name);

    explicit operator bool() const { return json_.IsObject(); }
    const rapidjson::Value& root() const { return json_; }

    /// Logs the fault with the file's name and the place. Always false.
    bool refuse(std::string_view place, std::string_view fault) const;
    /// The same for a key with a value that it cannot take.
    bool refuseValue(std::string_view place, std::string_view key, const rapidjson::Value& value) const;

private:
    std::string name_;
    rapidjson::Document json_;
};

}  // namespace kivra::scene_file
