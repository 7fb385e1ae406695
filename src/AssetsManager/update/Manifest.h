#pragma once

#include <rapidjson/fwd.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "AssetsManager/download/DownloadUnit.h"
#include "engine/base/Ref.h"

namespace assets_manager::kivra {

/// Describes one version of a content package: where it comes from, and every file in it. The small version
/// file has the same format without the files. A member of the wrong type counts as missing.
class Manifest : public ::kivra::Ref {
public:
    enum class DownloadState { Unstarted = 0, Downloading = 1, Done = 2 };

    struct Asset {
        std::string md5;
        std::string path;
        bool compressed = false;
        DownloadState downloadState = DownloadState::Unstarted;
        /// What an archive made when it was unpacked, files and folders, as confined paths.
        std::vector<std::string> made;

        /// The path, confined to the package's folder; empty when it names no file in there.
        std::string place() const;
    };
    using Assets = std::map<std::string, Asset>;

    enum class DiffType { Added = 0, Deleted = 1, Modified = 2 };

    struct AssetDiff {
        Asset asset;
        DiffType type;
    };

    /// What a file may be read as. What came from a server was an answer within the engine's cap, and one
    /// larger is refused; the updater's own saved manifest grows past what was downloaded, by the download
    /// states and the files that its archives made, and is not held to that cap.
    enum class Origin { Answer, Saved };

    /// Parses the file, if one is named.
    explicit Manifest(const std::string& path = {}, Origin origin = Origin::Answer);
    ~Manifest() override;

    /// Each replaces all that was loaded. A file that is missing, holds no JSON object or, as an answer, is
    /// longer than the engine's cap on one loads nothing.
    void parse(const std::string& path, Origin origin = Origin::Answer);
    void parseVersion(const std::string& path);
    void clear();
    bool isLoaded() const { return content_.loaded; }
    bool isVersionLoaded() const { return version_.loaded; }

    const std::string& getManifestFileUrl() const { return version_.manifestUrl; }
    const std::string& getVersionFileUrl() const { return version_.versionUrl; }
    const std::string& getVersion() const { return version_.version; }
    const std::string& getEngineVersion() const { return version_.engineVersion; }
    const std::vector<std::string>& getGroups() const { return version_.groups; }
    const std::map<std::string, std::string>& getGroupVerions() const { return version_.groupVersions; }
    /// Empty for an unknown group.
    std::string getGroupVersion(const std::string& group) const;
    const std::string& getPackageUrl() const { return content_.packageUrl; }
    const Assets& getAssets() const { return content_.assets; }

    /// The version with every group's, in order, as one text.
    std::string getFullVersion() const;
    bool versionEquals(const Manifest& other) const { return getFullVersion() == other.getFullVersion(); }
    /// Dotted decimal numbers compare as numbers, so 1.10 is newer than 1.9; other versions by their bytes.
    bool isNewerThan(const Manifest& other) const;
    /// Whether both have the same keys with the same digests.
    bool hashEquals(const Manifest& other) const { return genDiff(other).empty(); }
    /// What turns this package into `newer`, by key.
    std::map<std::string, AssetDiff> genDiff(const Manifest& newer) const;

    /// A unit for every asset that is not done, stored beside the manifest. An asset without a place gets no
    /// storage path, which the downloader refuses.
    DownloadUnits genResumeAssetsList() const;
    /// Whether every asset is done.
    bool isComplete() const;
    void setAssetDownloadState(const std::string& key, DownloadState state);
    void setAssetMade(const std::string& key, std::vector<std::string> made);
    /// Replaces the file with the document that was parsed, the present download states and what each
    /// archive made.
    bool saveToFile(const std::string& path);

    /// Has the engine search the listed paths and then the manifest's folder, before all others. A path that
    /// leads out of that folder is skipped.
    void prependSearchPaths() const;

private:
    struct VersionPart {
        bool loaded = false;
        std::string manifestUrl;
        std::string versionUrl;
        std::string version;
        std::string engineVersion;
        std::vector<std::string> groups;
        std::map<std::string, std::string> groupVersions;
    };

    struct ContentPart {
        bool loaded = false;
        std::string root;
        std::string packageUrl;
        Assets assets;
        std::vector<std::string> searchPaths;
    };

    bool loadJson(const std::string& path, Origin origin);
    void loadVersion(const rapidjson::Value& json);
    void loadManifest(const rapidjson::Value& json);

    VersionPart version_;
    ContentPart content_;
    std::unique_ptr<rapidjson::Document> document_;
};

}  // namespace assets_manager::kivra
