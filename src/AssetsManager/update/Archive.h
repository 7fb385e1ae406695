#pragma once

#include <string>

namespace assets_manager::kivra {

class Storage;

/// Unpacks the zip file at a confined path of the storage, into the folder that holds it, whole or not at
/// all: the entries gather as partial files and take their names only once all of them are sound. Entries
/// become plain files and folders, never links. It fails when an entry is damaged, cannot be written, would
/// lie outside the storage or grows past the size that the archive declares, and when the declared sizes
/// would not fit on the disk. It may run on any thread.
bool decompress(const Storage& storage, const std::string& archivePlace);

}  // namespace assets_manager::kivra
