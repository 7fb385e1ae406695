#pragma once

#include <memory>
#include <string>

#include "AssetsManager/update/AssetsManagerEx.h"
#include "AssetsManager/update/EventAssetsManagerEx.h"
#include "contract/UpdateMessages.h"

namespace assets_manager {

class AssetsManagerApp;

/// Carries out one request: it drives a manager for the package, and turns the manager's events into statuses
/// for the requester. After the final one it has the service release it.
class AssetsManagerHandler {
public:
    explicit AssetsManagerHandler(const AssetsUpdateRequest& request);

    /// False without a service, and when it has one already.
    bool init(AssetsManagerApp* app);

    const std::string& requestKey() const { return request_.requestKey; }
    const std::string& storagePath() const { return storagePath_; }

    /// Starts the work, once, and only after `init`.
    void assetsProcess();
    /// A pause that comes before the start holds from the start.
    void pause() { setPaused(true); }
    void resume() { setPaused(false); }

private:
    std::string packagedManifest() const;
    void setPaused(bool paused);
    /// Once the manager has read its local manifest: listens to it and asks it, or ends the request.
    void onManagerReady();
    void onAssetsEvent(const kivra::EventAssetsManagerEx& event);
    void report(AssetsUpdateStatus status);

    AssetsManagerApp* app_ = nullptr;
    AssetsUpdateRequest request_;
    std::string storagePath_;
    bool paused_ = false;
    ::kivra::Ptr<kivra::AssetsManagerEx> manager_;
    std::unique_ptr<kivra::EventListenerAssetsManagerEx> listener_;
};

}  // namespace assets_manager
