#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "common/language/Language.h"
#include "common/language/LanguageFile.h"

namespace common {

class LanguageLocalizator;

/// Is told when the current language is set. Destroying it unregisters it.
class ILanguageClient {
public:
    ILanguageClient() = default;
    ILanguageClient(const ILanguageClient&) = delete;
    ILanguageClient& operator=(const ILanguageClient&) = delete;
    virtual ~ILanguageClient();

    virtual bool onLanguageChanged() = 0;

private:
    friend class LanguageLocalizator;
    LanguageLocalizator* localizator_ = nullptr;
};

/// Localised items by language, file, group and key, with a current language that falls back to a
/// default one.
class LanguageLocalizator {
public:
    LanguageLocalizator() = default;
    LanguageLocalizator(const LanguageLocalizator&) = delete;
    LanguageLocalizator& operator=(const LanguageLocalizator&) = delete;
    virtual ~LanguageLocalizator();

    /// The language's code; "en" for anything that is no language.
    static std::string languageToIso2(LanguageTypeApp language);

    void registerClient(ILanguageClient* client);
    void unregisterClient(ILanguageClient* client);
    /// Tells every client, in order of registration; true when all of them answered true.
    bool notifyClients();

    /// Tells the clients. False, and no change, when the language is not loaded and cannot be.
    bool setLanguage(LanguageTypeApp language);
    bool setDefaultLanguage(LanguageTypeApp language);
    LanguageTypeApp getLanguage() const { return language_; }
    LanguageTypeApp getDefaultLanguage() const { return defaultLanguage_; }

    /// Loads the file at `path` under the name `file`. Without `reload`, what is already loaded under
    /// that name stays.
    bool loadFile(LanguageTypeApp language, const std::string& path, const std::string& file,
                  bool reload = false);
    bool unloadFile(LanguageTypeApp language, const std::string& file);
    bool isFileLoaded(LanguageTypeApp language, const std::string& file) const;
    bool unloadLanguage(LanguageTypeApp language);
    void clearAllMaps() { languages_.clear(); }

    /// One step down the maps each; null when the argument is null or lacks the name.
    std::shared_ptr<MapFileItems> getFiles(LanguageTypeApp language) const;
    static std::shared_ptr<MapGroupItems> getGroups(const std::shared_ptr<MapFileItems>& files,
                                                    const std::string& file);
    static std::shared_ptr<MapItems> getItems(const std::shared_ptr<MapGroupItems>& groups,
                                              const std::string& group);
    static const LanguageItem* getItem(const std::shared_ptr<MapItems>& items, const std::string& key);

    // In one language. Files and groups that are not named are searched in name order.
    const LanguageItem* getItem(const std::string& file, const std::string& group, const std::string& key,
                                LanguageTypeApp language) const;
    const LanguageItem* getItem(LanguageTypeApp language, const std::string& group,
                                const std::string& key) const;
    /// The key may list alternatives, "FIRST;SECOND".
    const LanguageItem* getItem(LanguageTypeApp language, const std::string& key) const;

    // In the given or the current language, and then in the default one.
    const LanguageItem* getItem(LanguageTypeApp language, const std::string& file, const std::string& group,
                                const std::string& key) const;
    const LanguageItem* getItem(const std::string& file, const std::string& group,
                                const std::string& key) const;
    const LanguageItem* getItem(const std::string& group, const std::string& key) const;
    const LanguageItem* getItem(const std::string& key) const;

protected:
    /// The chance to load a language that is set before it is loaded; false refuses it.
    virtual bool languageNeeded(LanguageTypeApp /*language*/) { return true; }
    virtual bool defaultLanguageNeeded(LanguageTypeApp language) { return languageNeeded(language); }

private:
    LanguageTypeApp language_ = LanguageTypeApp::None;
    LanguageTypeApp defaultLanguage_ = LanguageTypeApp::None;
    std::map<LanguageTypeApp, std::shared_ptr<MapFileItems>> languages_;
    std::vector<ILanguageClient*> clients_;
};

}  // namespace common
