#pragma once

#include <vector>

#include "tests/framework/Framework.h"
#include "tests/fuzz/support/Operator.h"

namespace fuzz {

/// The whole library on the stage, views and all, from its start to its end. An input plays the host, the
/// player and the game server, as an array of steps. A step is an object whose members are done in order:
///
///     "init": 20207     the host's init for that game
///     "host": message   any message of the host
///     "tap": "btn_hit"  the node whose path ends so; a number picks one of the widgets that take touches
///     "wait": 2.5       seconds
///     "draw": true      draws the screen, which no other step does
///     "late": true      holds the answers back, until it is false again
///     "background": true, or false
///     any other name    an answer for that endpoint to give next; see Operator
class Session {
public:
    /// Starts from the configuration files, as the search paths find them.
    Session();
    ~Session();

    void play(const json::Value& steps);
    void wait(float seconds);
    /// A seat on the bus.
    core::ICore& core() { return framework_.probe().core(); }

private:
    void perform(const std::string& name, const json::Value& argument);
    void tap(const json::Value& target);
    void runFrame(float seconds);

    Operator operator_;
    test::Framework framework_;
    std::vector<http_communication::HttpNetworkRequest>& requests_;
    bool late_ = false;
};

}  // namespace fuzz
