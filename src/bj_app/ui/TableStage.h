#pragma once

#include <functional>

#include "bj_app/LanguageManager.h"
#include "bj_app/ui/TableGeometry.h"
#include "common/files/ResourceLoader.h"
#include "common/queues/UIQueue.h"
#include "slidergame_app/table/ChipsMedia.h"

namespace bj_app {

using UIQueue = common::UIQueue;
using slidergame_app::ChipsMedia;

/// What every node of one table works with: its geometry, its resources and its queue of steps. Each game has
/// its own, so nothing that one of them leaves running can reach the other.
class TableStage : public TableGeometry {
public:
    using Step = std::function<void()>;

    TableStage(const common::IResourceLoader& loader, const LanguageManager& texts);

    const common::IResourceLoader& loader() const { return loader_; }
    const LanguageManager& texts() const { return texts_; }
    const ChipsMedia& chipsMedia() const { return chipsMedia_; }

    /// Runs the step once no animation does, which may be at once.
    void PushToQueue(Step step) { queue_.push_back(std::move(step)); }
    void OnAnimationStarted() { queue_.onStarted(); }
    void OnAnimationEnded() { queue_.onEnded(); }
    /// Holds the queue until the action is over and `then`, which may remove the node, has run.
    void animate(kivra::Node& node, kivra::Action action, Step then = {});

protected:
    void setChipValues(const std::vector<int>& values) { chipsMedia_.init(values); }
    bool hasWaitingSteps() const { return !queue_.empty(); }
    /// Whoever calls this must stop every animation too.
    void resetQueue() { queue_.reset(); }

private:
    const common::IResourceLoader& loader_;
    const LanguageManager& texts_;
    ChipsMedia chipsMedia_;
    UIQueue queue_;
};

}  // namespace bj_app
