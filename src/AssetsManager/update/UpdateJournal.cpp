#include "AssetsManager/update/UpdateJournal.h"

#include <algorithm>

#include "AssetsManager/download/PartialFile.h"
#include "common/json/Json.h"
#include "common/text/Utils.h"
#include "engine/files/Files.h"
#include "engine/files/Json.h"

namespace assets_manager::kivra {
namespace {

namespace files = ::kivra::files;
namespace json = common::json;
using DownloadState = Manifest::DownloadState;

/// Folder listings, and the installed manifest itself, which a package made from a whole folder may list.
bool isIgnored(const std::string& key) {
    const std::string lowerKey = common::Utils::toLower(key);
    return lowerKey.ends_with("thumbs.db") || lowerKey == "/project.manifest";
}

/// The places that two keys name with different digests, or with a digest and without one: which of them
/// the server's bytes should match cannot be told, so neither is trusted.
std::set<std::string> placesInDoubt(const Manifest& remote) {
    std::map<std::string, std::string> digests;
    std::set<std::string> inDoubt;
    for (const auto& [key, asset] : remote.getAssets()) {
        const std::string place = asset.place();
        if (place.empty() || isIgnored(key)) continue;
        const auto [found, first] = digests.try_emplace(place, common::Utils::toLower(asset.md5));
        if (!first && found->second != common::Utils::toLower(asset.md5)) inDoubt.insert(place);
    }
    return inDoubt;
}

// The file holds one JSON object a line: the versions, then the files. A later line overrules an earlier one.

std::string versionsLine(const std::string& packaged, const std::string& target) {
    json::Document line;
    json::add(line, line, "packaged", packaged);
    json::add(line, line, "target", target);
    return json::toText(line) + '\n';
}

std::string fileLine(const std::string& place, const std::string& md5, bool done,
                     const std::string& archive = {}) {
    json::Document line;
    json::add(line, line, "path", place);
    json::add(line, line, "md5", md5);
    json::add(line, line, "done", done);
    if (!archive.empty()) json::add(line, line, "archive", archive);
    return json::toText(line) + '\n';
}

}  // namespace

bool UpdateJournal::isOpen() const {
    return files::exists(storage_.markerFile());
}

bool UpdateJournal::begin(const Manifest& local, const std::string& packagedVersion, Manifest& remote,
                          bool mayResume) {
    if (!prepare(local, packagedVersion, remote, mayResume)) return false;
    open(resuming_);
    return true;
}

bool UpdateJournal::prepare(const Manifest& local, const std::string& packagedVersion, Manifest& remote,
                            bool mayResume) {
    const bool unfinished = isOpen();
    const Record known = unfinished ? load(packagedVersion) : Record{.entries = entriesOf(local)};
    resuming_ = unfinished && mayResume && known.targetVersion == remote.getFullVersion();

    const Plan planned = plan(known.entries, remote);
    // Once the new record is saved, a partial file that it does not continue would pass for this version's.
    storage_.keepPartialFilesOf(planned.resumed);
    refused_ = planned.refused;
    const Record record{packagedVersion, remote.getFullVersion(), planned.entries};
    return saveAndRemoveLeftovers(record, known.entries);
}

void UpdateJournal::open(bool resuming) {
    resuming_ = resuming;
    appender_ = std::ofstream(storage_.markerFile(), std::ios::app);
}

void UpdateJournal::markDone(const Manifest::Asset& asset) {
    appender_ << fileLine(asset.place(), asset.md5, true) << std::flush;
}

void UpdateJournal::stopMarking() {
    appender_.close();
}

void UpdateJournal::finish(const Storage& storage) {
    files::remove(storage.markerFile());
}

bool UpdateJournal::recordMade(const Storage& storage, const std::string& archiveKey,
                               const std::vector<std::string>& places) {
    // Without a record, what the archive made would be known to nobody.
    if (!files::exists(storage.markerFile())) return false;
    std::string lines;
    for (const std::string& place : places) lines += fileLine(place, "", false, archiveKey);
    std::ofstream journal(storage.markerFile(), std::ios::app);
    journal << lines << std::flush;
    return journal.good();
}

UpdateJournal::Entries UpdateJournal::entriesOf(const Manifest& installed) {
    Entries entries;
    for (const auto& [key, asset] : installed.getAssets()) {
        const std::string place = asset.place();
        if (!place.empty() && !isIgnored(key)) entries.emplace(place, Entry{asset.md5, true});
    }
    // What the archives made, where no listed file lies.
    for (const auto& [key, asset] : installed.getAssets()) {
        for (const std::string& place : asset.made) entries.try_emplace(place, Entry{.archive = key});
    }
    return entries;
}

UpdateJournal::Record UpdateJournal::load(const std::string& packagedVersion) const {
    Record record;
    for (const std::string& text : common::Utils::split(files::read(storage_.markerFile()), '\n')) {
        json::Document line;
        ::kivra::parseJson(text, line);
        json::read(line, "packaged", record.packagedVersion);
        json::read(line, "target", record.targetVersion);
        const std::string place = confine(json::get<std::string>(line, "path").value_or("")).value_or("");
        if (place.empty()) continue;
        // A file may count as done because it was packaged, which says nothing of another release's package.
        const bool done = json::get<bool>(line, "done") == true && record.packagedVersion == packagedVersion;
        record.entries[place] = {json::get<std::string>(line, "md5").value_or(""), done,
                                 json::get<std::string>(line, "archive").value_or("")};
    }
    return record;
}

bool UpdateJournal::save(const Record& record) const {
    std::string text = versionsLine(record.packagedVersion, record.targetVersion);
    for (const auto& [place, entry] : record.entries) {
        text += fileLine(place, entry.md5, entry.done, entry.archive);
    }
    return PartialFile::replace(storage_.markerFile(), text);
}

UpdateJournal::Plan UpdateJournal::plan(const Entries& known, Manifest& remote) const {
    Plan planned;
    const std::set<std::string> inDoubt = placesInDoubt(remote);
    const bool keptArchives = keepsArchives(known, remote);
    for (const auto& [key, asset] : remote.getAssets()) {
        const std::string place = asset.place();
        // An asset without a place stays unstarted, and the downloader refuses it.
        DownloadState state = DownloadState::Unstarted;
        if (inDoubt.contains(place)) {
            planned.refused.insert(key);
        } else if (isIgnored(key) || planned.entries.contains(place)) {
            // Not the package's to bring, or brought under another key.
            state = DownloadState::Done;
        } else if (!place.empty()) {
            state = startingState(known, place, asset.md5);
            if (asset.compressed && state == DownloadState::Done && !keptArchives) {
                state = DownloadState::Unstarted;
            }
            planned.entries[place] = {asset.md5, state == DownloadState::Done};
            if (state == DownloadState::Downloading) planned.resumed.insert(place);
        }
        remote.setAssetDownloadState(key, state);
    }
    if (keptArchives) keepWhatArchivesMade(known, remote, planned);
    return planned;
}

bool UpdateJournal::keepsArchives(const Entries& known, const Manifest& remote) const {
    // The archives of a version are unpacked together, in the order of their keys, so that of two that hold
    // one file the later one's is there. Only an unfinished update to the same version that has unpacked them
    // all keeps what they made; any other unpacks them all again.
    if (!resuming_) return false;
    return std::ranges::all_of(remote.getAssets(), [&](const auto& each) {
        const auto& [key, asset] = each;
        const auto found = known.find(asset.place());
        return !asset.compressed || isIgnored(key) ||
               (found != known.end() && found->second.done && found->second.md5 == asset.md5);
    });
}

void UpdateJournal::keepWhatArchivesMade(const Entries& known, Manifest& remote, Plan& planned) const {
    std::map<std::string, std::vector<std::string>> made;
    for (const auto& [place, entry] : known) {
        const auto archive = remote.getAssets().find(entry.archive);
        if (entry.archive.empty() || archive == remote.getAssets().end() || !archive->second.compressed)
            continue;
        if (planned.entries.try_emplace(place, entry).second) made[entry.archive].push_back(place);
    }
    for (auto& [key, places] : made) remote.setAssetMade(key, std::move(places));
}

DownloadState UpdateJournal::startingState(const Entries& known, const std::string& place,
                                           const std::string& md5) const {
    const auto found = known.find(place);
    // What an archive made is no listed file, whatever its digest.
    if (found == known.end() || found->second.md5 != md5 || !found->second.archive.empty()) {
        return DownloadState::Unstarted;
    }
    if (found->second.done) return DownloadState::Done;
    return resuming_ ? DownloadState::Downloading : DownloadState::Unstarted;
}

bool UpdateJournal::saveAndRemoveLeftovers(const Record& record, const Entries& known) const {
    // A leftover stays on record until it is gone, and no longer: an archive may bring a file of its name.
    // So does what an archive made where a listed file is to be, a folder among them. Until it is gone it is
    // on record as the archive's, not as the listed file: an update cut short in between would otherwise
    // take it for the listed file's place, and never clear it.
    const auto isLeftover = [&](const std::string& place, const Entry& entry) {
        const auto next = record.entries.find(place);
        return next == record.entries.end() || (!entry.archive.empty() && next->second.archive.empty());
    };
    Record withLeftovers = record;
    bool anyLeftover = false;
    for (const auto& [place, entry] : known) {
        if (!isLeftover(place, entry)) continue;
        anyLeftover = true;
        withLeftovers.entries.insert_or_assign(place, Entry{.archive = entry.archive});
    }
    if (!save(withLeftovers)) return false;
    if (!anyLeftover) return true;

    for (const auto& [place, entry] : known) {
        if (isLeftover(place, entry)) storage_.removeFile(place);
    }
    return save(record);
}

}  // namespace assets_manager::kivra
