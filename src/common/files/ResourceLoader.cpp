#include "common/files/ResourceLoader.h"

#include "common/files/FileHelper.h"
#include "common/files/SystemFileManager.h"
#include "common/ui/ListViewEx.h"
#include "contract/ICore.h"
#include "engine/files/Files.h"
#include "engine/loader/SceneLoader.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Widget.h"

namespace common {

template <class Load>
auto ResourceLoader::withSearchPaths(Load load, Place place) const {
    if (!verify(initialized_, place)) return decltype(load())();
    apply();
    auto loaded = load();
    reset();
    return loaded;
}

void ResourceLoader::init(core::ICore* core, bool withSystemFolders) {
    if (!verify(core)) return;
    const core::AppConfig& config = core->getAppConfig();
    init(config.brandedPath, config.commonPath, config.writablePath, withSystemFolders);
}

void ResourceLoader::init(std::string branded, std::string common, std::string writable,
                          bool withSystemFolders) {
    roots_ = {std::move(writable), std::move(branded)};
    std::erase(roots_, "");
    roots_.push_back(std::move(common));
    if (withSystemFolders) {
        const ISystemFileManager& system = *ISystemFileManager::instance();
        roots_.insert(roots_.end(), {system.getSystemWritablePath(), system.getSystemBrandPath(),
                                     system.getSystemCommonPath()});
    }
    initialized_ = true;
    setPaths({""});
}

void ResourceLoader::setPaths(const std::vector<std::string>& subPaths) {
    if (!verify(initialized_)) return;
    searchList_.clear();
    for (const std::string& root : roots_) addPathes(root, subPaths);
}

void ResourceLoader::addPathes(const std::string& root, const std::vector<std::string>& subPaths) {
    if (root.empty()) return;
    for (const std::string& subPath : subPaths)
        searchList_.push_back(FileHelper::combinePaths(root, subPath));
}

std::string ResourceLoader::find(std::string_view name, bool inRoots) const {
    if (!verify(initialized_) || name.empty()) return "";
    return FileHelper::findIn(inRoots ? roots_ : searchList_, name);
}

std::string ResourceLoader::get(std::string_view name, bool inRoots) const {
    if (!verify(initialized_)) return "";
    std::string path = find(name, inRoots);
    verify(!path.empty());
    return path;
}

std::string ResourceLoader::getStringFromFile(std::string_view name) const {
    return kivra::files::read(get(name));
}

kivra::Sprite* ResourceLoader::loadSprite(std::string_view name) const {
    const std::string path = get(name);
    return path.empty() ? nullptr : kivra::Sprite::fromFile(path);
}

kivra::Node* ResourceLoader::loadNode(const std::string& file) const {
    ui::registerWidgetClasses();
    return withSearchPaths([&] { return kivra::loadSceneFile(file); });
}

std::optional<kivra::Action> ResourceLoader::loadTimeline(const std::string& file) const {
    return withSearchPaths([&] { return kivra::loadTimeline(file); });
}

kivra::ui::Widget* ResourceLoader::cloneWidget(const kivra::ui::Widget* widget) const {
    return withSearchPaths([&] { return widget ? widget->clone() : nullptr; });
}

void ResourceLoader::addSpriteFramesWithFile(const std::string& file) const {
    withSearchPaths([&] { return kivra::spriteFrames().addSheet(file); });
}

void ResourceLoader::apply() const {
    kivra::files::setSearchPaths(searchList_);
}

void ResourceLoader::reset() const {
    kivra::files::setSearchPaths({});
}

std::unique_ptr<IResourceLoader> FileHelper::createResourceLoader(core::ICore* core, bool withSystemFolders) {
    auto loader = std::make_unique<ResourceLoader>();
    loader->init(core, withSystemFolders);
    return loader;
}

std::unique_ptr<IResourceLoader> FileHelper::createResourceLoader(std::string branded, std::string common,
                                                                  std::string writable,
                                                                  bool withSystemFolders) {
    auto loader = std::make_unique<ResourceLoader>();
    loader->init(std::move(branded), std::move(common), std::move(writable), withSystemFolders);
    return loader;
}

}  // namespace common
