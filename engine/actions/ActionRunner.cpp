/*
 * Plays a node's actions by moving the clock of each entry on once a frame. A stop only marks an
 * entry, and sweep() takes the marked ones out later, so an action may stop itself or others, or
 * run new ones, while update() walks the list. The scheduler calls update() from the first run()
 * until sweep() finds the list empty.
 */
#include "engine/actions/ActionRunner.h"

#include <algorithm>
#include <limits>

#include "engine/base/Scheduler.h"
#include "engine/base/Time.h"
#include "engine/scene/Node.h"

namespace kivra {
namespace {

constexpr int kBeforeAllUpdates = std::numeric_limits<int>::min();

}  // namespace

ActionRunner::~ActionRunner() {
    scheduler().unscheduleUpdate(this);
}

void ActionRunner::run(Action action, int tag) {
    entries_.push_back({std::move(action), {node_}, tag, scheduler().getFrameCount()});
    scheduler().scheduleUpdate(this, kBeforeAllUpdates, [this](float seconds) { update(seconds); });
}

void ActionRunner::stop(int tag) {
    for (Entry& entry : entries_) entry.run.stopped = entry.run.stopped || entry.tag == tag;
    sweep();
}

void ActionRunner::stopAll() {
    for (Entry& entry : entries_) entry.run.stopped = true;
    sweep();
}

bool ActionRunner::isRunning(int tag) const {
    return std::ranges::any_of(entries_,
                               [tag](const Entry& each) { return each.tag == tag && !each.run.stopped; });
}

size_t ActionRunner::size() const {
    return std::ranges::count_if(entries_, [](const Entry& each) { return !each.run.stopped; });
}

void ActionRunner::update(float seconds) {
    // An action may drop the last other reference to the node, so it is held here until sweep() is
    // through.
    const Ptr<Node> alive = &node_;
    updating_ = true;
    for (Entry& entry : entries_) {
        if (node_.isRunning()) advance(entry, seconds);
    }
    updating_ = false;
    sweep();
}

void ActionRunner::advance(Entry& entry, float seconds) {
    // An entry added during the loop is reached in the same pass; its birth frame makes it wait
    // for the next one.
    if (entry.run.stopped || entry.birthFrame == scheduler().getFrameCount()) return;
    if (!entry.player) entry.player = entry.action.start(entry.run);
    entry.elapsed += seconds;
    const double duration = entry.action.getExactDuration();
    if (!hasPassed(duration, entry.elapsed)) return entry.player(entry.elapsed);
    // Ends on the exact duration: at 1.02 s, an action of 1 s is given 1.
    entry.player(duration);
    entry.run.stopped = true;
}

void ActionRunner::sweep() {
    if (updating_) return;
    // The actions die last, because what they captured may be all that holds the node.
    std::list<Entry> stopped;
    for (auto next = entries_.begin(); next != entries_.end();) {
        // Steps on before the splice, which moves this element to the other list.
        if (const auto entry = next++; entry->run.stopped) stopped.splice(stopped.end(), entries_, entry);
    }
    if (entries_.empty()) scheduler().unscheduleUpdate(this);
}

}  // namespace kivra
