#include "AssetsManager/update/UpdateJournal.h"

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

/// Folder listings and the updater's own files, which a package made from a whole folder may list.
bool isIgnored(const std::string& key, const std::string& place) {
    const std::string lowerKey = common::Utils::toLower(key);
    return lowerKey.ends_with("thumbs.db") || lowerKey == "/project.manifest" || Storage::isOwnFile(place);
}

// The file holds one JSON object a line: the versions, then the files. A later line overrules an earlier one.

std::string versionsLine(const std::string& packaged, const std::string& target) {
    json::Document line;
    json::add(line, line, "packaged", packaged);
    json::add(line, line, "target", target);
    return json::toText(line) + '\n';
}

std::string fileLine(const std::string& place, const std::string& md5, bool done) {
    json::Document line;
    json::add(line, line, "path", place);
    json::add(line, line, "md5", md5);
    json::add(line, line, "done", done);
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

UpdateJournal::Entries UpdateJournal::entriesOf(const Manifest& installed) {
    Entries entries;
    for (const auto& [key, asset] : installed.getAssets()) {
        const std::string place = asset.place();
        if (!place.empty() && !isIgnored(key, place)) entries.emplace(place, Entry{asset.md5, true});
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
        record.entries[place] = {json::get<std::string>(line, "md5").value_or(""), done};
    }
    return record;
}

bool UpdateJournal::save(const Record& record) const {
    std::string text = versionsLine(record.packagedVersion, record.targetVersion);
    for (const auto& [place, entry] : record.entries) text += fileLine(place, entry.md5, entry.done);
    return PartialFile::replace(storage_.markerFile(), text);
}

UpdateJournal::Plan UpdateJournal::plan(const Entries& known, Manifest& remote) const {
    Plan planned;
    for (const auto& [key, asset] : remote.getAssets()) {
        const std::string place = asset.place();
        // An asset without a place stays unstarted, and the downloader refuses it.
        DownloadState state = DownloadState::Unstarted;
        if (isIgnored(key, place) || planned.entries.contains(place)) {
            // Not the package's to bring, or brought under another key.
            state = DownloadState::Done;
        } else if (!place.empty()) {
            state = startingState(known, place, asset.md5);
            planned.entries[place] = {asset.md5, state == DownloadState::Done};
            if (state == DownloadState::Downloading) planned.resumed.insert(place);
        }
        remote.setAssetDownloadState(key, state);
    }
    return planned;
}

DownloadState UpdateJournal::startingState(const Entries& known, const std::string& place,
                                           const std::string& md5) const {
    const auto found = known.find(place);
    if (found == known.end() || found->second.md5 != md5) return DownloadState::Unstarted;
    if (found->second.done) return DownloadState::Done;
    return resuming_ ? DownloadState::Downloading : DownloadState::Unstarted;
}

bool UpdateJournal::saveAndRemoveLeftovers(const Record& record, const Entries& known) const {
    // A leftover stays on record until it is gone, and no longer: an archive may bring a file of its name.
    Record withLeftovers = record;
    for (const auto& [place, entry] : known) withLeftovers.entries.try_emplace(place);
    if (!save(withLeftovers)) return false;
    if (withLeftovers.entries.size() == record.entries.size()) return true;

    for (const auto& [place, entry] : known) {
        if (!record.entries.contains(place)) storage_.removeFile(place);
    }
    return save(record);
}

}  // namespace assets_manager::kivra
