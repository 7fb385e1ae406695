/*
 * Queues update requests by priority and lets one work at a time. An arrival, a changed priority
 * and a release all end in processQueue, which picks the entry to run, pauses the other started
 * ones, and resumes or starts the chosen one.
 */
#include "AssetsManager/AssetsManagerApp.h"

#include <algorithm>
#include <utility>

#include "AssetsManager/AssetsManagerHandler.h"
#include "AssetsManager/update/Storage.h"

namespace assets_manager {

AssetsManagerApp::~AssetsManagerApp() {
    // The core is cleared only while it is still this service's, so one that was set later stays.
    if (CoreContainer::getCore() == core_) CoreContainer::setCore(nullptr);
}

bool AssetsManagerApp::init(core::ICore* core, core::AppConfig&) {
    if (!core) return false;
    core_ = core;
    CoreContainer::setCore(core);
    subscriptions_.add(*core, this, &AssetsManagerApp::onAssetsUpdateRequest);
    subscriptions_.add(*core, this, &AssetsManagerApp::onAssetsChangeUpdatePriority);
    return true;
}

void AssetsManagerApp::sendUpdateStatus(AssetsUpdateStatus status) {
    if (status.requesterAppId != 0) core_->publish(std::move(status));
}

void AssetsManagerApp::releaseHandeler(const AssetsManagerHandler& handler) {
    std::erase_if(queue_, [&](const Entry& entry) { return entry.handler.get() == &handler; });
    processQueue();
}

void AssetsManagerApp::onAssetsUpdateRequest(const AssetsUpdateRequest& request) {
    const auto handler = std::make_shared<AssetsManagerHandler>(request);
    handler->init(this);
    queue_.push_back({handler, request.priority});
    sortQueue();
    processQueue();
}

void AssetsManagerApp::onAssetsChangeUpdatePriority(const AssetsChangeUpdatePriority& change) {
    const auto entry = std::ranges::find_if(
        queue_, [&](const Entry& each) { return each.handler->requestKey() == change.requestKey; });
    if (entry == queue_.end()) return;
    entry->priority = change.priority;
    sortQueue();
    processQueue();
}

void AssetsManagerApp::sortQueue() {
    // Stable, so equal priorities keep their order: 1, 3, 3 becomes 3, 3, 1 with the earlier 3 in
    // front.
    std::ranges::stable_sort(queue_, std::greater(), &Entry::priority);
}

void AssetsManagerApp::processQueue() {
    if (queue_.empty()) return;
    Entry& running = entryToRun();
    for (Entry& entry : queue_) setPaused(entry, &entry != &running);
    if (!std::exchange(running.started, true)) {
        // The closure holds its own reference, so the handler survives if its request ends during
        // the start and its queue entry is erased.
        starts_.push_back([handler = running.handler] { handler->assetsProcess(); });
    }
}

void AssetsManagerApp::setPaused(Entry& entry, bool paused) {
    // An entry that has not started has nothing to hold, and an unchanged state is not passed on
    // again.
    if (!entry.started || entry.paused == paused) return;
    entry.paused = paused;
    paused ? entry.handler->pause() : entry.handler->resume();
}

// The queue must not be empty. If the front has priority 5 but an entry of priority 1 has started
// in the same folder, the latter is returned.
AssetsManagerApp::Entry& AssetsManagerApp::entryToRun() {
    // Two requests must never work in one folder, so the one that has started there finishes first.
    const std::string folder = kivra::Storage::normalise(queue_.front().handler->storagePath());
    const auto inTheWay = std::ranges::find_if(queue_, [&](const Entry& entry) {
        return entry.started && kivra::Storage::normalise(entry.handler->storagePath()) == folder;
    });
    return inTheWay == queue_.end() ? queue_.front() : *inTheWay;
}

}  // namespace assets_manager
