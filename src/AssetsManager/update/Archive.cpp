#include "AssetsManager/update/Archive.h"

#include <sys/statvfs.h>
#include <unzip.h>

#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "AssetsManager/download/PartialFile.h"
#include "AssetsManager/update/Storage.h"
#include "AssetsManager/update/UpdateJournal.h"
#include "engine/base/Log.h"
#include "engine/files/Files.h"

namespace assets_manager::kivra {
namespace {

namespace files = ::kivra::files;

constexpr std::size_t kLongestName = 512;
constexpr std::size_t kChunkSize = 64 * 1024;

using Archive = std::unique_ptr<void, decltype(&unzClose)>;

struct Entry {
    std::string name;
    ZPOS64_T declaredSize = 0;
};

std::optional<Entry> currentEntry(unzFile archive) {
    unz_file_info64 info{};
    std::array<char, kLongestName> name{};
    const int result =
        unzGetCurrentFileInfo64(archive, &info, name.data(), name.size(), nullptr, 0, nullptr, 0);
    if (result != UNZ_OK || info.size_filename > name.size()) return std::nullopt;
    return Entry{std::string(name.data(), info.size_filename), info.uncompressed_size};
}

/// Calls `visit` with every entry in order, and stops at the first false.
template <class Visit>
bool forEachEntry(unzFile archive, Visit visit) {
    unz_global_info64 directory{};
    if (unzGetGlobalInfo64(archive, &directory) != UNZ_OK) return false;
    for (ZPOS64_T index = 0; index < directory.number_entry; ++index) {
        const int moved = index == 0 ? unzGoToFirstFile(archive) : unzGoToNextFile(archive);
        if (moved != UNZ_OK) return false;
        const std::optional<Entry> entry = currentEntry(archive);
        if (!entry || !visit(*entry)) return false;
    }
    return true;
}

std::uint64_t freeSpaceOf(const std::string& folder) {
    struct statvfs disk {};
    if (::statvfs(folder.c_str(), &disk) != 0) return 0;
    return static_cast<std::uint64_t>(disk.f_bavail) * disk.f_frsize;
}

bool fitsOnDisk(unzFile archive, const std::string& folder) {
    std::uint64_t declared = 0;
    const bool readable = forEachEntry(archive, [&](const Entry& entry) {
        declared += entry.declaredSize;
        return declared >= entry.declaredSize;
    });
    return readable && declared <= freeSpaceOf(folder);
}

bool copyCurrent(unzFile archive, const Entry& entry, PartialFile& file) {
    if (unzOpenCurrentFile(archive) != UNZ_OK) return false;
    std::array<char, kChunkSize> chunk;
    int count = 0;
    do {
        count = unzReadCurrentFile(archive, chunk.data(), chunk.size());
        if (count > 0 && static_cast<ZPOS64_T>(file.size()) + count > entry.declaredSize) count = -1;
    } while (count > 0 && file.append({chunk.data(), static_cast<std::size_t>(count)}));
    // Closing is what checks the entry's CRC.
    return unzCloseCurrentFile(archive) == UNZ_OK && count == 0;
}

/// Whether the entry at `place` would replace a listed file, or a folder that holds one, or lie under one.
bool isInTheWayOfListed(const std::set<std::string>& listed, const std::string& place, bool folder) {
    if (listed.contains(place)) return true;
    const auto under = listed.lower_bound(place + '/');
    const bool holdsListed = under != listed.end() && under->starts_with(place + '/');
    if (holdsListed && !folder) return true;
    for (auto slash = place.rfind('/'); slash != place.npos; slash = place.rfind('/', slash - 1)) {
        if (listed.contains(place.substr(0, slash))) return true;
        if (slash == 0) break;
    }
    return false;
}

std::filesystem::file_type typeOf(const std::string& path) {
    std::error_code error;
    return std::filesystem::symlink_status(path, error).type();
}

/// The entries written so far, which take their names together.
class Unpacked {
public:
    Unpacked(const Storage& storage, const std::set<std::string>& listed)
        : storage_(storage), listed_(listed) {}
    ~Unpacked() {
        for (auto& [place, file] : files_) file->discard();
    }

    bool addFolder(const std::string& place) {
        if (isInTheWayOfListed(listed_, place, true)) return skip(place);
        folders_.insert(place);
        return true;
    }

    bool addFile(unzFile archive, const Entry& entry, const std::string& place) {
        if (isInTheWayOfListed(listed_, place, false)) return skip(place);
        // A later entry of the same name replaces the earlier one, in its partial file too.
        auto& file = files_[place];
        file = std::make_unique<PartialFile>(storage_.folder() + place, storage_.stagedFileOf(place),
                                             PartialFile::Start::Afresh);
        return !file->openError() && copyCurrent(archive, entry, *file) && file->seal();
    }

    /// The places that it would make: its files, their folders and its own folders.
    std::vector<std::string> places() const {
        std::set<std::string> places(folders_);
        for (const auto& [place, file] : files_) {
            places.insert(place);
            for (auto slash = place.find('/'); slash != place.npos; slash = place.find('/', slash + 1)) {
                places.insert(place.substr(0, slash));
            }
        }
        return {places.begin(), places.end()};
    }

    /// Whether every place can be made: no file of its own lies where it needs a folder, and nothing that is
    /// there is a folder where it puts a file, or a file where it needs a folder.
    bool fits() const {
        for (const std::string& place : places()) {
            const bool isFile = files_.contains(place);
            const auto there = typeOf(storage_.folder() + place);
            if (isFile && there != std::filesystem::file_type::not_found &&
                there != std::filesystem::file_type::regular) {
                return false;
            }
            if (!isFile && there != std::filesystem::file_type::not_found &&
                there != std::filesystem::file_type::directory) {
                return false;
            }
            const auto inside = files_.lower_bound(place + '/');
            if (isFile && inside != files_.end() && inside->first.starts_with(place + '/')) return false;
        }
        return true;
    }

    /// Gives every file its name; takes back those named when one fails.
    bool commit() {
        std::vector<std::string> committed;
        for (const std::string& folder : folders_) {
            if (!files::createFolder(storage_.folder() + folder)) return false;
        }
        for (auto& [place, file] : files_) {
            if (!file->commit()) {
                for (const std::string& done : committed) storage_.removeFile(done);
                return false;
            }
            committed.push_back(place);
        }
        files_.clear();
        return true;
    }

private:
    bool skip(const std::string& place) {
        ::kivra::logWarning("update", "An archive's entry {} is skipped: the package lists that file", place);
        return true;
    }

    const Storage& storage_;
    const std::set<std::string>& listed_;
    std::set<std::string> folders_;
    /// Sealed, so that they hold no descriptor.
    std::map<std::string, std::unique_ptr<PartialFile>> files_;
};

bool unpackCurrent(unzFile archive, const Entry& entry, const std::string& folder, Unpacked& unpacked) {
    const std::optional<std::string> place =
        confine(entry.name.starts_with('/') ? entry.name : folder + entry.name);
    if (!place) return false;
    if (entry.name.ends_with('/')) return place->empty() || unpacked.addFolder(*place);
    return !place->empty() && unpacked.addFile(archive, entry, *place);
}

}  // namespace

std::optional<std::vector<std::string>> decompress(const Storage& storage, const std::string& archivePlace,
                                                   const std::set<std::string>& listed,
                                                   const std::string& archiveKey) {
    const std::string path = storage.folder() + archivePlace;
    const Archive archive(unzOpen64(path.c_str()), &unzClose);
    if (!archive || !fitsOnDisk(archive.get(), storage.folder())) return std::nullopt;

    const bool inSubfolder = archivePlace.find('/') != archivePlace.npos;
    const std::string folder = inSubfolder ? basename(archivePlace) + '/' : std::string();
    Unpacked unpacked(storage, listed);
    const bool whole = forEachEntry(archive.get(), [&](const Entry& entry) {
        return unpackCurrent(archive.get(), entry, folder, unpacked);
    });
    if (!whole || !unpacked.fits()) return std::nullopt;
    std::vector<std::string> places = unpacked.places();
    if (!UpdateJournal::recordMade(storage, archiveKey, places) || !unpacked.commit()) return std::nullopt;
    return places;
}

}  // namespace assets_manager::kivra
