/*
 * Reads sprite sheets from property lists into a map of named texture parts. A sheet goes through
 * in order: its list is read, its picture is found and loaded, each frame is checked against the
 * picture, and then the frames are stored. Prefetching works out the same picture paths and hands
 * them to the texture loader beforehand.
 */
#include "engine/render/SpriteFrame.h"

#include "engine/base/Log.h"
#include "engine/files/Files.h"
#include "engine/files/PropertyList.h"

namespace kivra {
namespace {

/// Empty when a number is missing.
Rect pixelsOf(const PropertyList& frame) {
    const auto number = [&](std::string_view key) {
        // A missing number becomes -1, which as x or y starts the frame outside the picture, so
        // `liesWithin` turns it down.
        return static_cast<float>(frame[key].toInt().value_or(-1));
    };
    return {{number("x"), number("y")}, {number("width"), number("height")}};
}

bool liesWithin(const Rect& pixels, const Texture& texture) {
    // A frame that sticks out is cut by the intersection and no longer equal: in a picture 100
    // wide, x 90 with width 20 is cut to width 10.
    return !pixels.isEmpty() && pixels.intersection({{}, texture.getPixelSize()}) == pixels;
}

/// Beside the sheet; empty when the sheet names none.
std::string pictureOf(const std::string& plistFile, const PropertyList& sheet) {
    const std::string& picture = sheet["texture"].text;
    const std::string path = files::find(plistFile);
    // Without a slash, rfind gives npos, and adding 1 wraps to 0, so the folder is empty.
    return picture.empty() ? "" : path.substr(0, path.rfind('/') + 1) + picture;
}

bool refuse(const std::string& file, std::string_view fault) {
    logError("render", "{}: {}", file, fault);
    return false;
}

}  // namespace

SpriteFrame SpriteFrame::of(Texture* texture, std::string name) {
    return {texture, {{}, texture ? texture->getPixelSize() : Size{}}, std::move(name)};
}

SpriteFrame SpriteFrame::fromFile(const std::string& file) {
    return of(Texture::fromFile(file), file.substr(file.rfind('/') + 1));
}

bool SpriteFrameCache::addSheet(const std::string& plistFile) {
    const auto sheet = PropertyList::read(plistFile);
    if (!sheet) return false;
    const std::string picture = pictureOf(plistFile, *sheet);
    if (picture.empty()) return refuse(plistFile, "the sheet names no \"texture\"");
    const Ptr<Texture> texture = Texture::fromFile(picture);
    if (!texture) return false;

    const auto& frames = (*sheet)["frames"].entries;
    // All frames are checked before one is added, so a refused sheet leaves the cache as it was.
    for (const auto& [name, frame] : frames) {
        if (liesWithin(pixelsOf(frame), *texture)) continue;
        return refuse(plistFile, fmt::format("the frame \"{}\" is no part of the picture", name));
    }
    for (const auto& [name, frame] : frames) add({texture, pixelsOf(frame), name});
    return true;
}

void SpriteFrameCache::prefetchSheets(const std::vector<std::string>& plistFiles) const {
    std::vector<std::string> pictures;
    // A sheet that cannot be read is left to tell so when it is added.
    for (const std::string& plistFile : plistFiles) {
        const auto sheet = PropertyList::read(plistFile, /*quietly=*/true);
        if (sheet && !(*sheet)["texture"].text.empty()) pictures.push_back(pictureOf(plistFile, *sheet));
    }
    Texture::prefetch(pictures);
}

void SpriteFrameCache::add(SpriteFrame frame) {
    // Copied out first, because the frame itself is moved from.
    const std::string name = frame.name;
    frames_.insert_or_assign(name, std::move(frame));
}

SpriteFrame SpriteFrameCache::get(std::string_view name) const {
    if (const auto found = frames_.find(name); found != frames_.end()) return found->second;
    logError("render", "There is no sprite frame \"{}\"", name);
    return {};
}

SpriteFrameCache& spriteFrames() {
    static auto& instance = *new SpriteFrameCache;
    return instance;
}

}  // namespace kivra
