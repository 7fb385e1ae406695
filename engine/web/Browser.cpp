#include "engine/web/Browser.h"

#include <utility>

#include "engine/base/Log.h"
#include "engine/base/Scheduler.h"

namespace kivra::web {

PageId Browser::open(Listener listener) {
    if (!process_) process_.emplace();
    pages_.emplace(++lastPage_, std::move(listener));
    scheduler().scheduleUpdate(this, 0, [this](float) { pump(); });
    send({Kind::Open, lastPage_});
    return lastPage_;
}

void Browser::close(PageId page) {
    send({Kind::Close, page});
    pages_.erase(page);
}

void Browser::send(const Message& message) {
    if (!pages_.contains(message.page)) return;
    if (isWork(message.kind)) {
        ++workSent_;
        busy_ = true;
    }
    process_->channel().send(message);
}

bool Browser::readPicture(PageId page, std::span<char> pixels) const {
    return process_ && process_->readPicture(page, pixels);
}

void Browser::shutDown() {
    scheduler().unscheduleUpdate(this);
    process_.reset();
    pages_.clear();
    workSent_ = 0;
    busy_ = false;
}

void Browser::pump() {
    Channel& channel = process_->channel();
    channel.flush();
    if (!channel.receive()) return loseAllPages();
    while (const auto message = channel.next()) deliver(*message);
    if (pages_.empty() && !busy_) scheduler().unscheduleUpdate(this);
}

void Browser::deliver(const Message& message) {
    if (isWork(message.kind)) busy_ = true;
    if (message.kind == Kind::Idle && message.number == workSent_) busy_ = false;
    if (const auto page = pages_.find(message.page); page != pages_.end()) Listener(page->second)(message);
}

void Browser::loseAllPages() {
    logError("web", "The browser has ended");
    const auto lost = std::exchange(pages_, {});
    shutDown();
    for (const auto& [page, listener] : lost) listener({Kind::Lost, page});
}

Browser& browser() {
    static auto& instance = *new Browser;
    return instance;
}

}  // namespace kivra::web
