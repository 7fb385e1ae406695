/*
 * Runs the main loop between the engine's socket and the pages. Messages that arrive are
 * dispatched to the page they name, and what pages say goes back through `send`, stamped with
 * their id. Work in either direction leaves an Idle owed, and a check sends it once no page is
 * busy or closing. Writing does not block: what the socket cannot take waits for a watch on the
 * descriptor.
 */
#include "engine/browser/Session.h"

#include <glib-unix.h>

#include <algorithm>

#include "engine/browser/Context.h"

namespace kivra::browser {
namespace {

using namespace std::chrono_literals;

/// For a page's farewell to its server.
constexpr auto kClosingTime = 150ms;

}  // namespace

Session::Session() : context_(createContext()) {}

void Session::run() {
    const auto onReadable = [](int, GIOCondition, gpointer self) -> gboolean {
        static_cast<Session*>(self)->receive();
        return G_SOURCE_CONTINUE;
    };
    g_unix_fd_add(web::kSocketDescriptor, G_IO_IN, onReadable, this);
    while (connected_) g_main_context_iteration(nullptr, true);
}

void Session::receive() {
    // What came in before the connection ended is still dispatched below, and the loop in `run`
    // ends afterwards.
    connected_ = channel_.receive();
    while (const auto message = channel_.next()) dispatch(*message);
}

void Session::dispatch(const Message& message) {
    if (web::isWork(message.kind)) {
        // Counted before it is obeyed, so that an Idle sent later covers this message too.
        ++workReceived_;
        owesIdle_ = true;
        checkIdleSoon();
    }
    if (message.kind == Kind::Open) return open(message.page);
    if (message.kind == Kind::Close) return close(message.page);
    // The page must have been opened: `at` throws for an id without a seat. A page that is closing
    // still obeys.
    seats_.at(message.page).page->obey(message);
}

void Session::open(web::PageId id) {
    const auto sendAsPage = [this, id](Message message) {
        message.page = id;
        send(message);
    };
    seats_[id].page =
        std::make_unique<Page>(context_.get(), id, Link{sendAsPage, [this] { checkIdleSoon(); }});
}

void Session::close(web::PageId id) {
    // The seat stays until the time is up, and counts as busy meanwhile, which holds back the
    // Idle.
    seats_.at(id).closing.start(kClosingTime, [this, id] {
        seats_.erase(id);
        checkIdleSoon();
    });
}

void Session::send(const Message& message) {
    channel_.send(message);
    flushWhenThereIsRoom();
    if (!web::isWork(message.kind)) return;
    owesIdle_ = true;
    checkIdleSoon();
}

/// To wait for the engine here would keep a page that says too much from being closed.
void Session::flushWhenThereIsRoom() {
    // One watch is enough: while it is pending, new messages just queue in the channel.
    if (awaitsRoom_ || channel_.flush()) return;
    const auto onWritable = [](int, GIOCondition, gpointer self) -> gboolean {
        auto& session = *static_cast<Session*>(self);
        session.awaitsRoom_ = !session.channel_.flush();
        // True keeps the watch for another try, and false removes it once all is flushed.
        return session.awaitsRoom_;
    };
    awaitsRoom_ = true;
    g_unix_fd_add(web::kSocketDescriptor, G_IO_OUT, onWritable, this);
}

/// Not at once, for WebKit may be between two signals of one change.
void Session::checkIdleSoon() {
    idleCheck_.start(0ms, [this] { checkIdle(); });
}

void Session::checkIdle() {
    const auto isBusy = [](const auto& entry) {
        return entry.second.closing.isRunning() || entry.second.page->isBusy();
    };
    if (!owesIdle_ || std::ranges::any_of(seats_, isBusy)) return;
    owesIdle_ = false;
    // The number tells which orders the Idle answers for: after three pieces of work it is 3, so
    // an engine that has since sent a fourth can tell that this one is not covered.
    send({.kind = Kind::Idle, .number = workReceived_});
}

}  // namespace kivra::browser
