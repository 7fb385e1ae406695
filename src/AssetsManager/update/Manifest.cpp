#include "AssetsManager/update/Manifest.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <optional>

#include "AssetsManager/download/PartialFile.h"
#include "AssetsManager/update/Storage.h"
#include "common/json/Json.h"
#include "common/text/Utils.h"
#include "engine/files/Files.h"
#include "engine/files/Json.h"
#include "engine/http/HttpClient.h"

namespace assets_manager::kivra {
namespace {

namespace files = ::kivra::files;
namespace json = common::json;

std::string nameOf(const json::Value::Member& member) {
    return *json::as<std::string>(member.name);
}

std::span<const json::Value::Member> membersOf(const json::Value& object, std::string_view name) {
    const json::Value* member = json::find(object, name);
    return member ? json::members(*member) : std::span<const json::Value::Member>();
}

constexpr char kMade[] = "made";

std::vector<std::string> madeOf(const json::Value& asset) {
    std::vector<std::string> made;
    for (const json::Value& entry : json::elements(asset, kMade)) {
        if (auto place = confine(json::as<std::string>(entry).value_or("")); place && !place->empty()) {
            made.push_back(std::move(*place));
        }
    }
    return made;
}

Manifest::Asset parseAsset(const std::string& key, const json::Value& value) {
    return {
        .md5 = json::get<std::string>(value, "md5").value_or(""),
        .path = json::get<std::string>(value, "path").value_or(key),
        .compressed = json::get<bool>(value, "compressed").value_or(false),
        .downloadState = Manifest::DownloadState{json::get<int>(value, "downloadState").value_or(0)},
        .made = madeOf(value),
    };
}

/// Replaces every member of that name, keeping the order of the others.
void replaceMember(json::Document& document, json::Value& object, const char* name, json::Value value) {
    while (object.EraseMember(name)) {
    }
    json::add(document, object, name, std::move(value));
}

std::string escapeForUrl(const std::string& path) {
    constexpr std::string_view kPlain = "/-._~!$&'()*,=:@";
    std::string escaped;
    for (const unsigned char byte : path) {
        const bool plain = byte < 0x80 && (std::isalnum(byte) || kPlain.find(byte) != kPlain.npos);
        escaped += plain ? std::string(1, byte) : fmt::format("%{:02X}", byte);
    }
    return escaped;
}

/// The numbers of a dotted decimal version, in a form that compares rightly at any length; none for any
/// other version.
std::vector<std::pair<std::size_t, std::string>> numbersOf(const std::string& version) {
    std::vector<std::pair<std::size_t, std::string>> numbers;
    for (std::string& digits : common::Utils::split(version + '.', '.')) {
        if (digits.empty() || digits.find_first_not_of("0123456789") != digits.npos) return {};
        digits.erase(0, digits.find_first_not_of('0'));
        numbers.emplace_back(digits.size(), digits);
    }
    while (numbers.size() > 1 && numbers.back().first == 0) numbers.pop_back();
    return numbers;
}

/// The engine's cap on an answer, which a manifest was downloaded within.
const std::uintmax_t kLongestManifest = ::kivra::HttpOptions{}.maxAnswerSize;

/// Nothing when the file is missing, or longer than an answer can be and read as one.
std::optional<std::string> readManifest(const std::string& path, Manifest::Origin origin) {
    const std::string found = files::find(path);
    std::error_code error;
    const std::uintmax_t size = found.empty() ? 0 : std::filesystem::file_size(found, error);
    if (found.empty() || error || (origin == Manifest::Origin::Answer && size > kLongestManifest)) return {};
    return files::tryRead(found);
}

}  // namespace

std::string Manifest::Asset::place() const {
    return confine(path).value_or("");
}

Manifest::Manifest(const std::string& path, Origin origin) {
    if (!path.empty()) parse(path, origin);
}

Manifest::~Manifest() = default;

void Manifest::parse(const std::string& path, Origin origin) {
    if (!loadJson(path, origin)) return;
    content_.root = path.substr(0, path.find_last_of("/\\") + 1);
    loadManifest(*document_);
}

void Manifest::parseVersion(const std::string& path) {
    if (loadJson(path, Origin::Answer)) loadVersion(*document_);
}

void Manifest::clear() {
    version_ = {};
    content_ = {};
    document_.reset();
}

bool Manifest::loadJson(const std::string& path, Origin origin) {
    clear();
    auto document = std::make_unique<json::Document>();
    const std::optional<std::string> text = readManifest(path, origin);
    if (!text || !::kivra::parseJson(*text, *document) || !document->IsObject()) return false;
    document_ = std::move(document);
    return true;
}

void Manifest::loadVersion(const json::Value& root) {
    json::read(root, "remoteManifestUrl", version_.manifestUrl);
    json::read(root, "remoteVersionUrl", version_.versionUrl);
    json::read(root, "version", version_.version);
    json::read(root, "engineVersion", version_.engineVersion);
    for (const auto& group : membersOf(root, "groupVersions")) {
        version_.groups.push_back(nameOf(group));
        version_.groupVersions.emplace(nameOf(group), json::as<std::string>(group.value).value_or("0"));
    }
    version_.loaded = true;
}

void Manifest::loadManifest(const json::Value& root) {
    loadVersion(root);
    json::read(root, "packageUrl", content_.packageUrl);
    if (!content_.packageUrl.ends_with('/')) content_.packageUrl += '/';
    for (const auto& asset : membersOf(root, "assets")) {
        content_.assets.emplace(nameOf(asset), parseAsset(nameOf(asset), asset.value));
    }
    for (const json::Value& entry : json::elements(root, "searchPaths")) {
        if (auto path = json::as<std::string>(entry)) content_.searchPaths.push_back(std::move(*path));
    }
    content_.loaded = true;
}

std::string Manifest::getGroupVersion(const std::string& group) const {
    return version_.groupVersions.contains(group) ? version_.groupVersions.at(group) : std::string();
}

std::string Manifest::getFullVersion() const {
    std::string text = version_.version;
    for (const std::string& group : version_.groups) text += '\n' + group + '\n' + getGroupVersion(group);
    return text;
}

bool Manifest::isNewerThan(const Manifest& other) const {
    const auto ours = numbersOf(getVersion());
    const auto theirs = numbersOf(other.getVersion());
    return ours.empty() || theirs.empty() ? getVersion() > other.getVersion() : ours > theirs;
}

std::map<std::string, Manifest::AssetDiff> Manifest::genDiff(const Manifest& newer) const {
    std::map<std::string, AssetDiff> diff;
    for (const auto& [key, asset] : getAssets()) {
        if (!newer.getAssets().contains(key)) diff[key] = {asset, DiffType::Deleted};
    }
    for (const auto& [key, asset] : newer.getAssets()) {
        const auto old = getAssets().find(key);
        if (old == getAssets().end()) {
            diff[key] = {asset, DiffType::Added};
        } else if (old->second.md5 != asset.md5) {
            diff[key] = {asset, DiffType::Modified};
        }
    }
    return diff;
}

DownloadUnits Manifest::genResumeAssetsList() const {
    DownloadUnits units;
    for (const auto& [key, asset] : getAssets()) {
        if (asset.downloadState == DownloadState::Done) continue;
        const std::string place = asset.place();
        units[key] = {
            .srcUrl = content_.packageUrl + escapeForUrl(place.empty() ? asset.path : place),
            .storagePath = place.empty() ? "" : content_.root + place,
            .customId = key,
            .resumeDownload = asset.downloadState == DownloadState::Downloading,
            .md5 = asset.md5,
        };
    }
    return units;
}

bool Manifest::isComplete() const {
    return std::ranges::all_of(
        getAssets(), [](const auto& asset) { return asset.second.downloadState == DownloadState::Done; });
}

void Manifest::setAssetDownloadState(const std::string& key, DownloadState state) {
    const auto found = content_.assets.find(key);
    if (found != content_.assets.end()) found->second.downloadState = state;
}

void Manifest::setAssetMade(const std::string& key, std::vector<std::string> made) {
    const auto found = content_.assets.find(key);
    if (found != content_.assets.end()) found->second.made = std::move(made);
}

bool Manifest::saveToFile(const std::string& path) {
    if (!document_) return false;
    if (!getAssets().empty()) {
        auto& allocator = document_->GetAllocator();
        for (auto& asset : (*document_)["assets"].GetObject()) {
            if (!asset.value.IsObject()) continue;
            // Erasing keeps the order of the members, so that of two with one name the first still counts.
            const Asset& parsed = getAssets().at(nameOf(asset));
            replaceMember(*document_, asset.value, "downloadState",
                          json::Value(static_cast<int>(parsed.downloadState)));
            if (!parsed.compressed) continue;
            json::Value made(rapidjson::kArrayType);
            for (const std::string& place : parsed.made) {
                made.PushBack(
                    json::Value(place.c_str(), static_cast<rapidjson::SizeType>(place.size()), allocator),
                    allocator);
            }
            replaceMember(*document_, asset.value, kMade, std::move(made));
        }
    }
    return PartialFile::replace(path, json::toText(*document_));
}

void Manifest::prependSearchPaths() const {
    files::prependSearchPath(content_.root);
    std::for_each(content_.searchPaths.rbegin(), content_.searchPaths.rend(),
                  [this](const std::string& path) {
                      const std::string place = confine(path).value_or("");
                      if (!place.empty()) files::prependSearchPath(content_.root + place + '/');
                  });
}

}  // namespace assets_manager::kivra
