#pragma once

#include "AssetsManager/update/Storage.h"

namespace fuzz {

/// An updater's storage, deep in the writable folder. When it goes, it requires that nothing outside the
/// storage was made, changed or removed.
class Package {
public:
    Package();
    ~Package();

    const assets_manager::kivra::Storage& storage() const { return storage_; }

private:
    assets_manager::kivra::Storage storage_;
};

}  // namespace fuzz
