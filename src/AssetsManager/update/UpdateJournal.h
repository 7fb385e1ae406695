#pragma once

#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "AssetsManager/update/Manifest.h"
#include "AssetsManager/update/Storage.h"

namespace assets_manager::kivra {

/// The record of an unfinished update, in the marker file "project.updating".
///
/// While an update runs, no manifest describes the storage folder: files of the old version and of the new
/// one lie side by side. The journal keeps, for every file of the package (from earlier updates too), its
/// place, its digest and whether it is in place, with the packaged version and the version being installed.
/// It is written whole when an update begins, and gains a line as each file arrives, so it is true whenever
/// the process dies. A restart reads it back in `begin`: a file that is done with the same digest is kept, a
/// partial file is resumed only when the same version is being installed, and a file that the new version
/// no longer has is removed. The places that each archive made are on record too, from before they take
/// their names; once the update succeeds, the installed manifest keeps them. Without the journal, the next
/// update would have to trust an installed manifest that the files no longer match.
///
/// The remote manifest saved as "project.manifest.temp" is not read back for this: its download states are
/// written only when a batch ends, so after a kill they are stale, while the journal is not.
class UpdateJournal {
public:
    explicit UpdateJournal(const Storage& storage) : storage_(storage) {}

    /// Whether an update has begun and not succeeded, in this process or an earlier one.
    bool isOpen() const;

    /// `prepare`, then `open`.
    bool begin(const Manifest& local, const std::string& packagedVersion, Manifest& remote, bool mayResume);
    /// Starts the way from what is there now to `remote`: removes the files that it no longer has, gives each
    /// of its assets the download state to start from, and saves the record. False when the journal cannot be
    /// written. It touches only the storage folder and the two manifests, so it may run on any thread.
    bool prepare(const Manifest& local, const std::string& packagedVersion, Manifest& remote, bool mayResume);
    /// Takes the marks of the files as they arrive, once this or another journal of the folder is prepared.
    void open(bool resuming);
    void markDone(const Manifest::Asset& asset);
    void stopMarking();
    /// Removes the record of the folder, once the new manifest is installed. It may run on any thread.
    static void finish(const Storage& storage);
    /// Adds the places that an archive is about to make, before they take their names, so that the next
    /// update can remove them. False when the record cannot be written, or there is none: archives are
    /// unpacked only while an update runs. It may run on any thread.
    static bool recordMade(const Storage& storage, const std::string& archiveKey,
                           const std::vector<std::string>& places);

    /// Whether `begin` found an unfinished update to the same version.
    bool isResuming() const { return resuming_; }
    /// The keys that `prepare` found in doubt: another key names the same file with another digest. They
    /// stay unstarted, and must fail.
    const std::set<std::string>& refused() const { return refused_; }

private:
    struct Entry {
        std::string md5;
        bool done = false;
        /// The key of the archive that made it; empty for a listed file.
        std::string archive;
    };
    /// By place.
    using Entries = std::map<std::string, Entry>;

    struct Record {
        std::string packagedVersion;
        std::string targetVersion;
        Entries entries;
    };

    /// The entries of the new record, the places whose partial files it continues, and the keys refused.
    struct Plan {
        Entries entries;
        std::set<std::string> resumed;
        std::set<std::string> refused;
    };

    static Entries entriesOf(const Manifest& installed);
    Record load(const std::string& packagedVersion) const;
    bool save(const Record& record) const;
    /// Gives each asset of `remote` the state to start from, after what is known of the folder.
    Plan plan(const Entries& known, Manifest& remote) const;
    /// Done when it is in place with that digest; resumed when its partial file is this version's.
    Manifest::DownloadState startingState(const Entries& known, const std::string& place,
                                          const std::string& md5) const;
    /// Whether the archives that the folder holds stay as they are.
    bool keepsArchives(const Entries& known, const Manifest& remote) const;
    /// Carries what the kept archives made into the new record, where no listed file lies, and tells the
    /// remote manifest.
    void keepWhatArchivesMade(const Entries& known, Manifest& remote, Plan& planned) const;
    /// Saves `record`, and removes the known files that it no longer has.
    bool saveAndRemoveLeftovers(const Record& record, const Entries& known) const;

    const Storage& storage_;
    bool resuming_ = false;
    std::set<std::string> refused_;
    std::ofstream appender_;
};

}  // namespace assets_manager::kivra
