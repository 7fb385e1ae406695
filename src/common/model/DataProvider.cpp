/*
 * Creates the shared read and write handles; only the writer insists on a core, through which its
 * changes are published.
 */
#include "common/model/DataProvider.h"

#include "contract/Assertion.h"

namespace common::DataProvider {

std::shared_ptr<DataReader> createReader(core::ICore* core) {
    return std::make_shared<DataReader>(core);
}

std::shared_ptr<DataWriter> createWriter(core::ICore* core) {
    return verify(core) ? std::make_shared<DataWriter>(core) : nullptr;
}

}  // namespace common::DataProvider
