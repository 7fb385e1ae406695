/*
 * Keeps the loaded texts by language, file, group and key, and finds items in them. loadFile fills
 * languages_, setLanguage switches the language and then tells the registered clients, and the
 * getItem overloads search the maps through lookUp. They return raw pointers to items the maps
 * own, so a caller must not keep one past the unloading of its file or language. Clients and
 * localizator point at each other, and each side's destructor undoes the link.
 */
#include "common/language/LanguageLocalizator.h"

#include <algorithm>

#include "common/text/Utils.h"
#include "engine/files/Files.h"

namespace common {
namespace {

constexpr char kAlternativesSeparator = ';';

// A null map gives null, so that getItem can chain file, group and key without a check in between.
template <class Map>
typename Map::mapped_type lookUp(const Map* map, const typename Map::key_type& key) {
    if (!map) return nullptr;
    const auto found = map->find(key);
    return found == map->end() ? nullptr : found->second;
}

const LanguageItem* findAnywhere(const MapFileItems& files, const std::string& key) {
    for (const auto& [file, groups] : files) {
        // Both maps are sorted, so for a key that occurs more than once the first file name wins,
        // and within it the first group name.
        for (const auto& [group, items] : *groups) {
            if (const LanguageItem* item = LanguageLocalizator::getItem(items, key)) return item;
        }
    }
    return nullptr;
}

}  // namespace

ILanguageClient::~ILanguageClient() {
    if (localizator_) localizator_->unregisterClient(this);
}

LanguageLocalizator::~LanguageLocalizator() {
    // A client that outlives the localizator would otherwise call unregisterClient on a dead
    // object from its own destructor.
    for (ILanguageClient* client : clients_) client->localizator_ = nullptr;
}

std::string LanguageLocalizator::languageToIso2(LanguageTypeApp language) {
    const std::string code = Language::languageToIso2(language);
    return code.empty() ? Language::languageToIso2(LanguageTypeApp::en) : code;
}

void LanguageLocalizator::registerClient(ILanguageClient* client) {
    if (!client || client->localizator_ == this) return;
    if (client->localizator_) client->localizator_->unregisterClient(client);
    client->localizator_ = this;
    clients_.push_back(client);
}

void LanguageLocalizator::unregisterClient(ILanguageClient* client) {
    // Only a client found in the list is touched, so a client of another localizator keeps its
    // link.
    if (std::erase(clients_, client) > 0) client->localizator_ = nullptr;
}

bool LanguageLocalizator::notifyClients() {
    bool allAgreed = true;
    // A client may register or destroy others while it is told.
    for (ILanguageClient* client : std::vector(clients_)) {
        // The list is asked again before each call, as a client destroyed in this round has left
        // it and its pointer may only be compared. One added in this round is not told, and one
        // refusal does not stop the rest.
        if (std::ranges::count(clients_, client) > 0 && !client->onLanguageChanged()) allAgreed = false;
    }
    return allAgreed;
}

bool LanguageLocalizator::setLanguage(LanguageTypeApp language) {
    // languageNeeded is called only for a language without an entry in languages_, and its false
    // leaves the current language in place.
    if (!languages_.contains(language) && !languageNeeded(language)) return false;
    language_ = language;
    // The language is set by now, so clients that look up texts get the new ones. Their answers do
    // not change the result.
    notifyClients();
    return true;
}

bool LanguageLocalizator::setDefaultLanguage(LanguageTypeApp language) {
    if (!languages_.contains(language) && !defaultLanguageNeeded(language)) return false;
    defaultLanguage_ = language;
    return true;
}

bool LanguageLocalizator::loadFile(LanguageTypeApp language, const std::string& path, const std::string& file,
                                   bool reload) {
    if (language == LanguageTypeApp::None || path.empty() || file.empty()) return false;
    // emplace below does not replace a file already there, so the old texts must go first. Without
    // reload a loaded file keeps its texts, and the result is still true.
    if (reload) unloadFile(language, file);
    std::shared_ptr<MapGroupItems> groups = parseLanguageFile(kivra::files::read(path));
    if (!groups) return false;

    std::shared_ptr<MapFileItems>& files = languages_[language];
    if (!files) files = std::make_shared<MapFileItems>();
    files->emplace(file, std::move(groups));
    return true;
}

bool LanguageLocalizator::unloadFile(LanguageTypeApp language, const std::string& file) {
    const auto files = getFiles(language);
    // The language keeps its entry even when its last file goes, so setLanguage still takes it
    // without calling languageNeeded.
    return files && files->erase(file) > 0;
}

bool LanguageLocalizator::isFileLoaded(LanguageTypeApp language, const std::string& file) const {
    return getGroups(getFiles(language), file) != nullptr;
}

bool LanguageLocalizator::unloadLanguage(LanguageTypeApp language) {
    return languages_.erase(language) > 0;
}

std::shared_ptr<MapFileItems> LanguageLocalizator::getFiles(LanguageTypeApp language) const {
    return lookUp(&languages_, language);
}

std::shared_ptr<MapGroupItems> LanguageLocalizator::getGroups(const std::shared_ptr<MapFileItems>& files,
                                                              const std::string& file) {
    return lookUp(files.get(), file);
}

std::shared_ptr<MapItems> LanguageLocalizator::getItems(const std::shared_ptr<MapGroupItems>& groups,
                                                        const std::string& group) {
    return lookUp(groups.get(), group);
}

const LanguageItem* LanguageLocalizator::getItem(const std::shared_ptr<MapItems>& items,
                                                 const std::string& key) {
    return lookUp(items.get(), key).get();
}

const LanguageItem* LanguageLocalizator::getItem(const std::string& file, const std::string& group,
                                                 const std::string& key, LanguageTypeApp language) const {
    // With the language as the last argument there is no fallback; the overload that takes it
    // first, before the file, turns to the default language.
    return group.empty() ? nullptr : getItem(getItems(getGroups(getFiles(language), file), group), key);
}

const LanguageItem* LanguageLocalizator::getItem(LanguageTypeApp language, const std::string& group,
                                                 const std::string& key) const {
    const auto files = getFiles(language);
    if (!files) return nullptr;
    for (const auto& [file, groups] : *files) {
        if (const LanguageItem* item = getItem(file, group, key, language)) return item;
    }
    return nullptr;
}

const LanguageItem* LanguageLocalizator::getItem(LanguageTypeApp language, const std::string& key) const {
    const auto files = getFiles(language);
    if (!files) return nullptr;
    for (const std::string& alternative : Utils::split(key, kAlternativesSeparator)) {
        // For "title;caption" every file and group is searched for "title" before "caption" is
        // tried.
        if (const LanguageItem* item = findAnywhere(*files, alternative)) return item;
    }
    return nullptr;
}

const LanguageItem* LanguageLocalizator::getItem(LanguageTypeApp language, const std::string& file,
                                                 const std::string& group, const std::string& key) const {
    const LanguageItem* item = getItem(file, group, key, language);
    return item ? item : getItem(file, group, key, defaultLanguage_);
}

const LanguageItem* LanguageLocalizator::getItem(const std::string& file, const std::string& group,
                                                 const std::string& key) const {
    return getItem(language_, file, group, key);
}

const LanguageItem* LanguageLocalizator::getItem(const std::string& group, const std::string& key) const {
    const LanguageItem* item = getItem(language_, group, key);
    return item ? item : getItem(defaultLanguage_, group, key);
}

const LanguageItem* LanguageLocalizator::getItem(const std::string& key) const {
    // All alternatives are tried in the current language first, so its second one wins over the
    // default language's first.
    const LanguageItem* item = getItem(language_, key);
    return item ? item : getItem(defaultLanguage_, key);
}

}  // namespace common
