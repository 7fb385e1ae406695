// Named parts of textures, and the cache that sprite sheets are loaded into.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Texture.h"

namespace kivra {

/// A part of a texture. It is a value, and false when it has no texture.
struct SpriteFrame {
    Ptr<Texture> texture;
    Rect pixels;  ///< From the texture's top-left corner.
    std::string name;

    /// The whole of a texture, which may be null.
    static SpriteFrame of(Texture* texture, std::string name = {});
    /// The whole of a picture file; false, with a log line, when it is missing or broken.
    static SpriteFrame fromFile(const std::string& file);

    /// In points.
    Size getSize() const { return texture ? pixels.size / texture->getDensity() : Size{}; }
    explicit operator bool() const { return texture != nullptr; }
    bool operator==(const SpriteFrame&) const = default;
};

class SpriteFrameCache {
public:
    /// Adds the frames of a sheet, found through the search paths, in place of any with the same names.
    /// False, with a log line, when the sheet or its picture is missing or broken.
    bool addSheet(const std::string& plistFile);
    /// Has the pictures of the sheets decoded side by side, ready for `addSheet`.
    void prefetchSheets(const std::vector<std::string>& plistFiles) const;
    /// Adds or replaces the frame of that name. Sprites keep the frame that they were given.
    void add(SpriteFrame frame);
    bool contains(std::string_view name) const { return frames_.contains(name); }
    /// False, with a log line, when there is no such frame.
    SpriteFrame get(std::string_view name) const;
    void clear() { frames_.clear(); }

private:
    std::map<std::string, SpriteFrame, std::less<>> frames_;
};

/// The process's sprite frames.
SpriteFrameCache& spriteFrames();

}  // namespace kivra
