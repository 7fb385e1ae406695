#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace assets_manager::kivra {

class Storage;
class UpdateJournal;

/// Unpacks the zip file at a confined path of the storage, into the folder that holds it, whole or not at
/// all: the entries gather as partial files beside their places and take their names only once all of them
/// are sound and none is in the way of another, or of a file or folder that is there. Entries become plain
/// files and folders, never links.
///
/// An entry never replaces a file that the manifest lists on its own (`listed`, confined paths): the
/// listed file wins, and the entry is skipped and logged. The places that the archive is about to make are
/// written to `journal` before the first of them takes its name, so a kill never leaves a file unknown.
///
/// It fails when an entry is damaged, cannot be written, would lie outside the storage or in one of the
/// updater's own files, grows past the size that the archive declares, or is in the way, and when the
/// declared sizes would not fit on the disk. It gives the places made, files and folders. It may run on
/// any thread.
std::optional<std::vector<std::string>> decompress(const Storage& storage, const std::string& archivePlace,
                                                   const std::set<std::string>& listed,
                                                   const std::string& archiveKey);

}  // namespace assets_manager::kivra
