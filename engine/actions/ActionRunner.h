#pragma once

#include <cstdint>
#include <list>

#include "engine/actions/Action.h"

namespace kivra {

/// Plays the actions of one node, each frame before any other update, while the node is on stage.
class ActionRunner {
public:
    explicit ActionRunner(Node& node) : node_(node) {}
    ~ActionRunner();

    void run(Action action, int tag);
    void stop(int tag);
    void stopAll();
    bool isRunning(int tag) const;
    size_t size() const;

private:
    struct Entry {
        Action action;
        Action::Run run;
        int tag;
        uint64_t birthFrame;
        double elapsed = 0;
        Action::Player player;
    };

    void update(float seconds);
    static void advance(Entry& entry, float seconds);
    void sweep();

    Node& node_;
    std::list<Entry> entries_;
    bool updating_ = false;
};

}  // namespace kivra
