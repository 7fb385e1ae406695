#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "contract/Assertion.h"
#include "engine/actions/Action.h"

namespace core {
class ICore;
}

namespace kivra {
class Node;
class Sprite;
namespace ui {
class Widget;
}
}  // namespace kivra

namespace common {

/// Finds and loads an app's resources. A downloaded file wins over the brand's, and that over the
/// common one.
class IResourceLoader {
public:
    virtual ~IResourceLoader() = default;

    /// The sub-folders to search in each of the app's folders; "" is the folder itself.
    virtual void setPaths(const std::vector<std::string>& subPaths) = 0;
    /// The file's path, or "". With `inRoots` the folders themselves are searched, not their sub-folders.
    virtual std::string find(std::string_view name, bool inRoots = false) const = 0;
    /// The same for a file that must exist: a missing one writes an assertion line.
    virtual std::string get(std::string_view name, bool inRoots = false) const = 0;
    virtual std::string getStringFromFile(std::string_view name) const = 0;
    virtual kivra::Sprite* loadSprite(std::string_view name) const = 0;

    // These point the engine's search paths at the app's folders while they run, and leave them empty.

    virtual kivra::Node* loadNode(const std::string& file) const = 0;
    virtual std::optional<kivra::Action> loadTimeline(const std::string& file) const = 0;
    virtual kivra::ui::Widget* cloneWidget(const kivra::ui::Widget* widget) const = 0;
    virtual void addSpriteFramesWithFile(const std::string& file) const = 0;
};

/// Before `init`, every operation writes an assertion line and finds nothing.
class ResourceLoader : public IResourceLoader {
public:
    /// With the folders that the framework gave the app.
    void init(core::ICore* core, bool withSystemFolders);
    void init(std::string branded, std::string common, std::string writable, bool withSystemFolders);

    void setPaths(const std::vector<std::string>& subPaths) override;
    std::string find(std::string_view name, bool inRoots = false) const override;
    std::string get(std::string_view name, bool inRoots = false) const override;
    std::string getStringFromFile(std::string_view name) const override;
    kivra::Sprite* loadSprite(std::string_view name) const override;
    kivra::Node* loadNode(const std::string& file) const override;
    std::optional<kivra::Action> loadTimeline(const std::string& file) const override;
    kivra::ui::Widget* cloneWidget(const kivra::ui::Widget* widget) const override;
    void addSpriteFramesWithFile(const std::string& file) const override;

    /// Points the engine's search paths at the app's folders.
    void apply() const;
    /// Empties the engine's search paths.
    void reset() const;

private:
    /// Appends each sub-folder of the root to the search list. An empty root has none.
    void addPathes(const std::string& root, const std::vector<std::string>& subPaths);
    template <class Load>
    auto withSearchPaths(Load load, Place place = Place::here()) const;

    bool initialized_ = false;
    /// In the order of searching. An app without a common folder has "" in its place.
    std::vector<std::string> roots_;
    std::vector<std::string> searchList_;
};

}  // namespace common
