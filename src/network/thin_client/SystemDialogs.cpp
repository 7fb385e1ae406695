/*
 * Turns dialog requests into bus messages and waits for the matching replies. Each wait is a
 * subscription in a list that removes itself after its first wanted message.
 */
#include "network/thin_client/SystemDialogs.h"

#include "contract/DialogMessages.h"
#include "contract/ICore.h"

namespace thin_client {
namespace {

using namespace ui_factory_app;

constexpr char kTag[] = "GameApp";

template <class Request>
Request requestFor(const std::string& dialogType) {
    Request request;
    request.dialogType = dialogType;
    request.tag = kTag;
    return request;
}

}  // namespace

int getNextId() {
    static int lastId = 0;
    return ++lastId;
}

template <class Message>
void SystemDialogs::listenOnce(std::function<bool(const Message&)> wanted,
                               std::function<void(const Message&)> callback) {
    // The empty entry comes first so that the handler can capture its own position. List iterators
    // stay valid while other waits come and go.
    const auto place = waiting_.emplace(waiting_.end());
    *place = core_.subscribe<Message>([=, this](const Message& message) {
        if (!wanted(message)) return;
        // Erasing the subscription may destroy this handler with its captures, so the callback is
        // copied to the stack first.
        const auto kept = callback;
        waiting_.erase(place);
        kept(message);
    });
}

void SystemDialogs::whenAllowed(std::function<void()> step) {
    if (!step) return;
    const int id = getNextId();
    // Listening starts before the request is published, so an immediate reply is not missed. The
    // id filters out replies meant for other requests.
    listenOnce<DialogOpenAllowResponse>([id](const auto& response) { return response.requestId == id; },
                                        [step](const auto&) { step(); });
    core_.publish<DialogOpenAllowRequest>(id);
}

void SystemDialogs::open(core::DialogType placement, const std::string& dialogType,
                         common::StringMap properties, OnResult onResult) {
    isOpen_ = true;
    listenOnce<DialogEvent>(
        [this](const auto& event) { return event.appId == core_.getDescriptor().id && event.tag == kTag; },
        [this, onResult](const auto& event) {
            // Cleared before the callback, which may open another dialog and set the flag again.
            isOpen_ = false;
            if (onResult) onResult(event.result);
        });

    auto request = requestFor<CreateDialogRequest>(dialogType);
    request.properties = std::move(properties);
    request.placement = placement;
    core_.publish(std::move(request));
}

void SystemDialogs::close(const std::string& dialogType) {
    // isOpen stays true until the dialog's result event arrives.
    core_.publish(requestFor<CloseDialogRequest>(dialogType));
}

}  // namespace thin_client
