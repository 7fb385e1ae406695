#pragma once

#include <string>

namespace assets_manager::kivra {

class Storage;

/// Unpacks the zip file at a confined path of the storage, into the folder that holds it. Entries become
/// plain files and folders, never links. It stops with false at the first that is damaged, cannot be written
/// or would lie outside the storage.
bool decompress(const Storage& storage, const std::string& archivePlace);

}  // namespace assets_manager::kivra
