#include "AssetsManager/update/Archive.h"

#include <unzip.h>

#include <array>
#include <memory>
#include <optional>

#include "AssetsManager/download/PartialFile.h"
#include "AssetsManager/update/Storage.h"
#include "engine/files/Files.h"

namespace assets_manager::kivra {
namespace {

constexpr std::size_t kLongestName = 512;
constexpr std::size_t kChunkSize = 8192;

std::optional<std::string> currentName(unzFile archive) {
    unz_file_info64 info{};
    std::array<char, kLongestName> name{};
    const int result =
        unzGetCurrentFileInfo64(archive, &info, name.data(), name.size(), nullptr, 0, nullptr, 0);
    if (result != UNZ_OK || info.size_filename > name.size()) return std::nullopt;
    return std::string(name.data(), info.size_filename);
}

bool copyCurrent(unzFile archive, PartialFile& file) {
    if (unzOpenCurrentFile(archive) != UNZ_OK) return false;
    std::array<char, kChunkSize> chunk;
    int count = 0;
    do {
        count = unzReadCurrentFile(archive, chunk.data(), chunk.size());
    } while (count > 0 && file.append({chunk.data(), static_cast<std::size_t>(count)}));
    // Closing is what checks the entry's CRC.
    return unzCloseCurrentFile(archive) == UNZ_OK && count == 0;
}

bool writeCurrent(unzFile archive, const std::string& path) {
    PartialFile file(path, PartialFile::Start::Afresh);
    if (copyCurrent(archive, file) && file.commit()) return true;
    file.discard();
    return false;
}

bool unpackCurrent(unzFile archive, const Storage& storage, const std::string& folder) {
    const std::optional<std::string> name = currentName(archive);
    if (!name) return false;
    const std::optional<std::string> place = confine(name->starts_with('/') ? *name : folder + *name);
    if (!place) return false;
    if (Storage::isOwnFile(*place)) return true;
    if (name->ends_with('/')) return ::kivra::files::createFolder(storage.folder() + *place);
    return !place->empty() && writeCurrent(archive, storage.folder() + *place);
}

}  // namespace

bool decompress(const Storage& storage, const std::string& archivePlace) {
    const std::string path = storage.folder() + archivePlace;
    const std::unique_ptr<void, decltype(&unzClose)> archive(unzOpen64(path.c_str()), &unzClose);
    unz_global_info64 directory{};
    if (!archive || unzGetGlobalInfo64(archive.get(), &directory) != UNZ_OK) return false;

    const std::string folder = archivePlace.substr(0, archivePlace.rfind('/') + 1);
    for (ZPOS64_T entry = 0; entry < directory.number_entry; ++entry) {
        if (entry > 0 && unzGoToNextFile(archive.get()) != UNZ_OK) return false;
        if (!unpackCurrent(archive.get(), storage, folder)) return false;
    }
    return true;
}

}  // namespace assets_manager::kivra
