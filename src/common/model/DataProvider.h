#pragma once

// An app's handles on the session data.

#include <memory>

#include "common/model/CommonModel.h"

namespace common {

enum class AccessType { Default = 0 };

/// Reads the model, and writes it in the name of one app.
class DataManipulator {
public:
    explicit DataManipulator(core::ICore* core) : core_(core) {}

    const CommonDataType* get(int id) const { return CommonModel::GetInstance()->get(id); }
    bool set(int id, const CommonDataType& value) {
        return CommonModel::GetInstance()->set(core_, id, value);
    }

    AccessType getAccess() const { return access_; }
    void setAccess(AccessType access) { access_ = access; }

private:
    core::ICore* core_;
    AccessType access_ = AccessType::Default;
};

class DataReader : private DataManipulator {
public:
    using DataManipulator::DataManipulator;
    using DataManipulator::get;
};

class DataWriter : private DataManipulator {
public:
    using DataManipulator::DataManipulator;
    using DataManipulator::set;
};

namespace DataProvider {

/// Reading needs no core.
std::shared_ptr<DataReader> createReader(core::ICore* core);
/// Null, and an assertion line, without a core.
std::shared_ptr<DataWriter> createWriter(core::ICore* core);

}  // namespace DataProvider
}  // namespace common
