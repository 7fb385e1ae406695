// The kinds of value in a scene file. Each `read` fills in its result, or returns false for JSON of another
// kind.
#pragma once

#include <rapidjson/fwd.h>

#include <cstdint>
#include <string>

#include "engine/render/TextLayout.h"
#include "engine/ui/ItemList.h"
#include "engine/ui/PercentLayout.h"

namespace kivra::scene_file {

using Json = rapidjson::Value;

/// Two lengths, each in points or as a fraction of the parent.
struct Lengths {
    Vec2 points;
    ui::PercentLayout::Fractions fractions;
};

/// The member of that name; null when there is none, or `object` is no object.
const Json* findMember(const Json& object, const char* name);

bool read(const Json& json, bool& result);
bool read(const Json& json, int& result);
bool read(const Json& json, std::uint8_t& result);
bool read(const Json& json, std::size_t& result);
bool read(const Json& json, float& result);
bool read(const Json& json, std::string& result);
/// One number stands for all the parts of these two.
bool read(const Json& json, Vec2& result);
bool read(const Json& json, ui::Border& result);
bool read(const Json& json, Size& result);
bool read(const Json& json, Lengths& result);
bool read(const Json& json, Color& result);
/// Also false for the name of a picture that does not exist.
bool read(const Json& json, SpriteFrame& result);

bool read(const Json& json, TextHAlignment& result);
bool read(const Json& json, TextVAlignment& result);
bool read(const Json& json, ui::LinearGravity& result);
bool read(const Json& json, ui::ListGravity& result);
bool read(const Json& json, ui::Layout::Type& result);
bool read(const Json& json, ui::ScrollView::Direction& result);

}  // namespace kivra::scene_file
