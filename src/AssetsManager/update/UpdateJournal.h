#pragma once

#include <fstream>
#include <map>
#include <string>

#include "AssetsManager/update/Manifest.h"
#include "AssetsManager/update/Storage.h"

namespace assets_manager::kivra {

/// While an update is unfinished, no manifest describes the storage folder; the journal in the marker file
/// does. It lists every file of the package, from earlier updates too, with its digest and whether it is in
/// place, and gains a line as each arrives. So whenever the process dies, and whichever version the server
/// offers next, the next update knows what to keep, resume, fetch and remove.
class UpdateJournal {
public:
    explicit UpdateJournal(const Storage& storage) : storage_(storage) {}

    /// Whether an update has begun and not succeeded, in this process or an earlier one.
    bool isOpen() const;

    /// Starts the way from what is there now to `remote`: removes the files that it no longer has, and gives
    /// each of its assets the download state to start from. False when the journal cannot be written.
    bool begin(const Manifest& local, const std::string& packagedVersion, Manifest& remote, bool mayResume);
    void markDone(const Manifest::Asset& asset);
    void close();

    /// Whether `begin` found an unfinished update to the same version.
    bool isResuming() const { return resuming_; }

private:
    struct Entry {
        std::string md5;
        bool done = false;
    };
    /// By place.
    using Entries = std::map<std::string, Entry>;

    struct Record {
        std::string packagedVersion;
        std::string targetVersion;
        Entries entries;
    };

    static Entries entriesOf(const Manifest& installed);
    Record load(const std::string& packagedVersion) const;
    bool save(const Record& record) const;
    Entries plan(const Entries& known, Manifest& remote) const;
    Manifest::DownloadState startingState(const Entries& known, const std::string& place,
                                          const std::string& md5) const;
    bool saveAndRemoveLeftovers(const Record& record, const Entries& known) const;

    const Storage& storage_;
    bool resuming_ = false;
    std::ofstream appender_;
};

}  // namespace assets_manager::kivra
