#pragma once

#include <map>
#include <memory>

#include "engine/browser/Page.h"

namespace kivra::browser {

/// Serves the engine: keeps its pages, hands each its messages, and says when all have come to rest.
class Session {
public:
    Session();

    /// Returns when the engine has gone.
    void run();

private:
    struct Seat {
        std::unique_ptr<Page> page;
        Timer closing;
    };

    void receive();
    void dispatch(const Message& message);
    void open(web::PageId id);
    void close(web::PageId id);
    void send(const Message& message);
    void flushWhenThereIsRoom();
    void checkIdleSoon();
    void checkIdle();

    web::Channel channel_{web::kSocketDescriptor};
    Owned<WebKitWebContext> context_;
    std::map<web::PageId, Seat> seats_;
    bool connected_ = true;
    bool awaitsRoom_ = false;
    int workReceived_ = 0;
    bool owesIdle_ = false;
    Timer idleCheck_;
};

}  // namespace kivra::browser
