#include "AssetsManager/download/FileDescriptor.h"

#include <algorithm>

#include "common/text/Utils.h"

namespace assets_manager::kivra {
namespace {

constexpr long kRangeNotSatisfiable = 416;

bool isDigest(const std::string& md5) {
    return md5.size() == 32 && md5.find_first_not_of("0123456789abcdefABCDEF") == md5.npos;
}

}  // namespace

Downloader::FileDescriptor::FileDescriptor(const DownloadUnit& unit, Settings settings, Progress progress)
    : unit_(unit),
      file_(unit.storagePath, std::move(settings.partialPath), settings.start),
      transfer_(unit.srcUrl, settings.connectionTimeout,
                [this](std::string_view bytes) { return fileWriteFunc(bytes); }),
      progress_(std::move(progress)),
      record_{.customId = unit.customId, .url = unit.srcUrl},
      mostBytes_(settings.mostBytes) {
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

void Downloader::FileDescriptor::seal() {
    if (verdict_ == Verdict::Sound) file_.seal();
}

bool Downloader::FileDescriptor::commit() {
    if (verdict_ == Verdict::Corrupt || verdict_ == Verdict::TooLarge) file_.discard();
    return verdict_ == Verdict::Sound && file_.commit();
}

bool Downloader::FileDescriptor::fileWriteFunc(std::string_view bytes) {
    tooLarge_ = !fits(bytes);
    if (tooLarge_ || !file_.append(bytes)) return false;
    const auto remainder = static_cast<double>(transfer_.contentLength());
    progress_(record_, remainder < 0 ? 0 : static_cast<double>(resumedAt_) + remainder,
              static_cast<double>(file_.size()));
    return true;
}

bool Downloader::FileDescriptor::fits(std::string_view bytes) const {
    const std::int64_t announced = resumedAt_ + std::max<std::int64_t>(transfer_.contentLength(), 0);
    const std::int64_t grown = file_.size() + static_cast<std::int64_t>(bytes.size());
    const std::int64_t needed = std::max(announced, grown);
    return needed <= mostBytes_ && needed - file_.size() <= file_.room();
}

Downloader::FileDescriptor::Verdict Downloader::FileDescriptor::judge() const {
    if (tooLarge_) return Verdict::TooLarge;
    // A refused range may mean that nothing was missing, which only a digest can tell.
    const bool rangeRefused =
        transfer_.result() == CURLE_RANGE_ERROR || transfer_.status() == kRangeNotSatisfiable;
    if (!rangeRefused && transfer_.result() != CURLE_OK) return Verdict::Incomplete;

    const bool sound =
        isDigest(unit_.md5) ? common::Utils::compareNoCase(file_.md5(), unit_.md5) : !rangeRefused;
    return sound ? Verdict::Sound : Verdict::Corrupt;
}

}  // namespace assets_manager::kivra
