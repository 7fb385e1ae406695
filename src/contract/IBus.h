#pragma once

#include <memory>

#include "contract/GenericDataListener.h"

namespace core {

/// The data bus itself, for code that belongs to no app and so has no ICore.
class IBus {
public:
    virtual ~IBus() = default;

    /// Takes the listener over and returns its id.
    virtual int addDataListener(int ownerId, IDataListener* listener) = 0;
    virtual bool removeDataListener(int ownerId, int listenerId) = 0;
    virtual void publishData(int senderId, std::shared_ptr<IData> data) = 0;
};

}  // namespace core
