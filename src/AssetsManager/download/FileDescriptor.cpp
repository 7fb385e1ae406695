#include "AssetsManager/download/FileDescriptor.h"

#include "common/text/Utils.h"

namespace assets_manager::kivra {
namespace {

constexpr long kRangeNotSatisfiable = 416;

bool isDigest(const std::string& md5) {
    return md5.size() == 32 && md5.find_first_not_of("0123456789abcdefABCDEF") == md5.npos;
}

}  // namespace

Downloader::FileDescriptor::FileDescriptor(const DownloadUnit& unit, PartialFile::Start start,
                                           int connectionTimeout, Progress progress)
    : unit_(unit),
      file_(unit.storagePath, start),
      transfer_(unit.srcUrl, connectionTimeout,
                [this](std::string_view bytes) { return fileWriteFunc(bytes); }),
      progress_(std::move(progress)) {
    transfer_.askFrom(resumedAt_);
}

bool Downloader::FileDescriptor::review() {
    verdict_ = judge();
    if (verdict_ == Verdict::Sound) file_.startSync();
    if (verdict_ != Verdict::Corrupt || resumedAt_ == 0 || !file_.truncate()) return false;
    resumedAt_ = 0;
    transfer_.askFrom(0);
    return true;
}

bool Downloader::FileDescriptor::commit() {
    if (verdict_ == Verdict::Corrupt) file_.discard();
    return verdict_ == Verdict::Sound && file_.commit();
}

bool Downloader::FileDescriptor::fileWriteFunc(std::string_view bytes) {
    if (!file_.append(bytes)) return false;
    const auto remainder = static_cast<double>(transfer_.contentLength());
    progress_({.customId = unit_.customId,
               .url = unit_.srcUrl,
               .downloaded = static_cast<double>(file_.size()),
               .total = remainder < 0 ? 0 : static_cast<double>(resumedAt_) + remainder});
    return true;
}

Downloader::FileDescriptor::Verdict Downloader::FileDescriptor::judge() const {
    // A refused range may mean that nothing was missing, which only a digest can tell.
    const bool rangeRefused =
        transfer_.result() == CURLE_RANGE_ERROR || transfer_.status() == kRangeNotSatisfiable;
    if (!rangeRefused && transfer_.result() != CURLE_OK) return Verdict::Incomplete;

    const bool sound =
        isDigest(unit_.md5) ? common::Utils::compareNoCase(file_.md5(), unit_.md5) : !rangeRefused;
    return sound ? Verdict::Sound : Verdict::Corrupt;
}

}  // namespace assets_manager::kivra
