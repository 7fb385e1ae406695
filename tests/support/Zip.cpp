#include "tests/support/Zip.h"

#include <sys/stat.h>
#include <zip.h>

#include "engine/files/Files.h"
#include "tests/support/TempFolder.h"

namespace test {

std::string zipOf(const Files& entries, bool compressed) {
    constexpr int kMadeOnUnix = 3 << 8;
    const TempFolder folder;
    const std::string path = folder.path() + "archive";
    zipFile zip = zipOpen(path.c_str(), APPEND_STATUS_CREATE);
    for (const auto& [name, content] : entries) {
        const zip_fileinfo info{.external_fa = name.ends_with(".link") ? (S_IFLNK | 0777ul) << 16 : 0};
        zipOpenNewFileInZip4(zip, name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                             compressed ? Z_BEST_COMPRESSION : Z_NO_COMPRESSION, 0, -MAX_WBITS, DEF_MEM_LEVEL,
                             Z_DEFAULT_STRATEGY, nullptr, 0, kMadeOnUnix, 0);
        zipWriteInFileInZip(zip, content.data(), content.size());
        zipCloseFileInZip(zip);
    }
    zipClose(zip, nullptr);
    return kivra::files::read(path);
}

}  // namespace test
