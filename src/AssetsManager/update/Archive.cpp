#include "AssetsManager/update/Archive.h"

#include <sys/statvfs.h>
#include <unzip.h>

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "AssetsManager/download/PartialFile.h"
#include "AssetsManager/update/Storage.h"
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

/// The entries written so far, which take their names together.
class Unpacked {
public:
    explicit Unpacked(const Storage& storage) : storage_(storage) {}
    ~Unpacked() {
        for (auto& [place, file] : files_) file->discard();
    }

    bool addFolder(const std::string& place) {
        folders_.push_back(storage_.folder() + place);
        return true;
    }

    bool addFile(unzFile archive, const Entry& entry, const std::string& place) {
        const std::string path = storage_.folder() + place;
        // A later entry of the same name replaces the earlier one, in its partial file too.
        auto& file = files_[place];
        file = std::make_unique<PartialFile>(path, storage_.partialFileOf(place), PartialFile::Start::Afresh);
        return !file->openError() && copyCurrent(archive, entry, *file) && file->seal();
    }

    bool commit() {
        for (const std::string& folder : folders_) {
            if (!files::createFolder(folder)) return false;
        }
        for (auto& [place, file] : files_) {
            if (!file->commit()) return false;
        }
        files_.clear();
        return true;
    }

private:
    const Storage& storage_;
    std::vector<std::string> folders_;
    /// Sealed, so that they hold no descriptor.
    std::map<std::string, std::unique_ptr<PartialFile>> files_;
};

bool unpackCurrent(unzFile archive, const Entry& entry, const std::string& folder, Unpacked& unpacked) {
    const std::optional<std::string> place =
        confine(entry.name.starts_with('/') ? entry.name : folder + entry.name);
    if (!place) return false;
    if (Storage::isOwnFile(*place)) return true;
    if (entry.name.ends_with('/')) return unpacked.addFolder(*place);
    return !place->empty() && unpacked.addFile(archive, entry, *place);
}

}  // namespace

bool decompress(const Storage& storage, const std::string& archivePlace) {
    const std::string path = storage.folder() + archivePlace;
    const Archive archive(unzOpen64(path.c_str()), &unzClose);
    if (!archive || !fitsOnDisk(archive.get(), storage.folder())) return false;

    const bool inSubfolder = archivePlace.find('/') != archivePlace.npos;
    const std::string folder = inSubfolder ? basename(archivePlace) + '/' : std::string();
    Unpacked unpacked(storage);
    const bool whole = forEachEntry(archive.get(), [&](const Entry& entry) {
        return unpackCurrent(archive.get(), entry, folder, unpacked);
    });
    return whole && unpacked.commit();
}

}  // namespace assets_manager::kivra
