#pragma once

#include <map>
#include <string>

namespace assets_manager::kivra {

/// One file to fetch.
struct DownloadUnit {
    std::string srcUrl;
    std::string storagePath;
    /// Names the file in every report.
    std::string customId;
    /// Whether a partial file that was left at that place is the beginning of this one.
    bool resumeDownload = false;
    /// Checked when it is 32 hexadecimal digits; any other text is a mere version mark.
    std::string md5;
};

/// By custom id.
using DownloadUnits = std::map<std::string, DownloadUnit>;

}  // namespace assets_manager::kivra
