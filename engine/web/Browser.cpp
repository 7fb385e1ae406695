/*
 * Carries messages between the engine and a browser program that is started on demand, with all
 * pages sharing one channel. Opening a page schedules pump, which reads the channel during a frame
 * and hands each message to the listener of its page. Programs told to end wait in ending_ until
 * pump finds them gone, and pump unschedules itself once nothing is left to wait for.
 */
#include "engine/web/Browser.h"

#include <utility>

#include "engine/base/Log.h"
#include "engine/base/Scheduler.h"

namespace kivra::web {

PageId Browser::open(Listener listener) {
    // endProgram moves process_ away, so the next line starts a new program.
    if (forgetting_) endProgram();
    if (!process_) process_ = std::make_unique<BrowserProcess>();
    pages_.emplace(++lastPage_, std::move(listener));
    scheduler().scheduleUpdate(this, 0, [this](float) { pump(); });
    send({Kind::Open, lastPage_});
    return lastPage_;
}

void Browser::close(PageId page) {
    // Must come before the erase, since send drops messages for pages that are not in pages_.
    send({Kind::Close, page});
    pages_.erase(page);
    if (forgetting_ && pages_.empty()) endProgram();
}

void Browser::forgetSites() {
    if (!process_) return;
    forgetting_ = true;
    if (pages_.empty()) endProgram();
}

void Browser::send(const Message& message) {
    if (!pages_.contains(message.page)) return;
    if (isWork(message.kind)) {
        ++workSent_;
        busy_ = true;
    }
    // process_ needs no check: it is given up only together with the pages, so an open page means
    // there is a program.
    process_->channel().send(message);
}

bool Browser::readPicture(PageId page, std::span<char> pixels) const {
    return process_ && process_->readPicture(page, pixels);
}

void Browser::shutDown() {
    scheduler().unscheduleUpdate(this);
    // Destroying a BrowserProcess waits until it has gone, so this can block, unlike endProgram.
    process_.reset();
    ending_.clear();
    forgetting_ = false;
    pages_.clear();
    workSent_ = 0;
    busy_ = false;
}

void Browser::pump() {
    std::erase_if(ending_, [](const auto& program) { return program->hasEnded(); });
    if (process_) receive();
    // Work without its answer, or a program still ending, keeps the frame call alive even with no
    // page open.
    if (pages_.empty() && !busy_ && ending_.empty()) scheduler().unscheduleUpdate(this);
}

void Browser::receive() {
    const BrowserProcess* const program = process_.get();
    Channel& channel = process_->channel();
    channel.flush();
    if (!channel.receive()) return loseAllPages();
    // A listener may have the program ended, and what it said after that is no one's.
    while (process_.get() == program) {
        const auto message = channel.next();
        if (!message) return;
        deliver(*message);
    }
}

void Browser::deliver(const Message& message) {
    if (isWork(message.kind)) busy_ = true;
    // Only an answer to the latest work counts. With three pieces sent, an Idle with number 2
    // leaves busy_ set and one with number 3 clears it.
    if (message.kind == Kind::Idle && message.number == workSent_) busy_ = false;
    // Calls a copy of the listener, which may close its own page and so erase the stored one.
    if (const auto page = pages_.find(message.page); page != pages_.end()) Listener(page->second)(message);
}

// The program is not waited for: it ends with its pages' processes, and the frames go on meanwhile.
void Browser::endProgram() {
    forgetting_ = false;
    process_->hangUp();
    ending_.push_back(std::move(process_));
    pages_.clear();
    workSent_ = 0;
    busy_ = false;
    scheduler().scheduleUpdate(this, 0, [this](float) { pump(); });
}

void Browser::loseAllPages() {
    logError("web", "The browser has ended");
    // The pages are taken out first and told last, when everything is reset, so a listener may
    // open a new page at once.
    const auto lost = std::exchange(pages_, {});
    shutDown();
    for (const auto& [page, listener] : lost) listener({Kind::Lost, page});
}

Browser& browser() {
    // Is not destroyed at exit, so destructors of other static objects can still use it.
    static auto& instance = *new Browser;
    return instance;
}

}  // namespace kivra::web
