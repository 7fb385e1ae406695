#pragma once

#include <memory>
#include <vector>

#include "common/queues/AsyncQueue.h"
#include "contract/CoreContainer.h"
#include "contract/IApp.h"
#include "contract/ICore.h"
#include "contract/UpdateMessages.h"

namespace assets_manager {

class AssetsManagerApp;
class AssetsManagerHandler;

/// The update service's handle.
using CoreContainer = core::BasicCoreContainer<AssetsManagerApp>;

/// The update service, "core.AssetsManager". It runs one request at a time, the one of the highest priority;
/// a request that is overtaken pauses until its turn comes again.
class AssetsManagerApp final : public core::ServiceApp {
public:
    ~AssetsManagerApp() override;

    bool init(core::ICore* core, core::AppConfig& config) override;

    /// A request that came from no app is carried out in silence.
    void sendUpdateStatus(AssetsUpdateStatus status);
    /// Destroys the handler and goes on with the next.
    void releaseHandeler(const AssetsManagerHandler& handler);

private:
    struct Entry {
        std::shared_ptr<AssetsManagerHandler> handler;
        int priority = 0;
        bool started = false;
        /// Held before its next group of files while another request goes first.
        bool paused = false;
    };

    void onAssetsUpdateRequest(const AssetsUpdateRequest& request);
    void onAssetsChangeUpdatePriority(const AssetsChangeUpdatePriority& change);
    void sortQueue();
    void processQueue();
    Entry& entryToRun();
    static void setPaused(Entry& entry, bool paused);

    core::ICore* core_ = nullptr;
    std::vector<Entry> queue_;
    common::AsyncQueue starts_;
    core::Subscriptions subscriptions_;
};

}  // namespace assets_manager
