#pragma once

#include <map>
#include <memory>

#include "common/model/SessionData.h"
#include "contract/Singleton.h"

namespace core {
class ICore;
}

namespace common {

/// The place of one entry in the model.
class MappingBase {
public:
    virtual ~MappingBase() = default;
    /// Copies the value into the entry; false when it is of another class.
    virtual bool updateValue(const CommonDataType& value) = 0;
    /// The entry, which is created with its defaults on first need.
    virtual CommonDataType& createLazy() = 0;
};

using MappingCache = std::map<int, std::shared_ptr<MappingBase>>;

/// The process-wide session data. An entry never moves, so whoever keeps a pointer to it sees every
/// write at once; the other apps also hear of a write on the bus. Main thread only.
///
///     SessionInfo session = CommonModel::read<SessionInfo>();
///     session.loggedIn = true;
///     CommonModel::write(core, session);
class CommonModel : public Singleton<CommonModel> {
public:
    CommonModel();

    /// The live entry; null for an unknown id.
    const CommonDataType* get(int id);
    /// Copies the value into the entry and publishes CommonDataEvent through the core, if there is
    /// one. False for an unknown id and for a value of another class.
    bool set(core::ICore* core, int id, const CommonDataType& value);

    /// The live entry of that class.
    template <class Entry>
    static const Entry& read() {
        return static_cast<const Entry&>(*GetInstance()->get(Entry::kId));
    }

    template <class Entry>
    static bool write(core::ICore* core, const Entry& value) {
        return GetInstance()->set(core, Entry::kId, value);
    }

private:
    MappingCache entries_;
};

namespace Connector {

/// Tells the other apps that an entry changed. Does nothing without a core.
void publishDataChange(core::ICore* core, int id);

}  // namespace Connector
}  // namespace common
