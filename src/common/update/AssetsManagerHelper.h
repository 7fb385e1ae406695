#pragma once

#include <map>
#include <memory>
#include <string>

#include "common/queues/Lifetime.h"
#include "common/update/IAssetsManagerHelper.h"
#include "contract/Subscription.h"

namespace common {

/// The update client. It speaks in an app's name, or on the bare bus in the framework's.
class AssetsManagerHelper : public IAssetsManagerHelper {
public:
    ~AssetsManagerHelper() override;

    /// False without a handle, and when the client has one already.
    bool init(core::ICore* core);
    bool init(core::IBus* bus);

    void update(std::shared_ptr<UpdateInfo> info) override;
    void changeUpdatePriority(const std::string& name, int priority) override;

private:
    struct UpdateRequest {
        std::shared_ptr<UpdateInfo> info;
    };

    bool hasHandle() const { return core_ || bus_; }
    bool fillRoots(UpdateInfo& info) const;
    void onResponse(const Status& status);
    std::shared_ptr<UpdateRequest> getUpdateRequest(const std::string& key) const;
    bool removeUpdateRequest(const std::string& key) { return requests_.erase(key) > 0; }
    void publishData(std::shared_ptr<core::IData> message);

    core::ICore* core_ = nullptr;
    core::IBus* bus_ = nullptr;
    core::Subscription statuses_;
    int busListenerId_ = 0;
    std::map<std::string, std::shared_ptr<UpdateRequest>> requests_;
    Lifetime lifetime_;
};

}  // namespace common
