/*
 * Connects an app's handlers to the signals of a reactor. Registration comes first, because a
 * handler can only be set once init() has supplied the reactor. Each connection is kept under its
 * signal, which lets the receiver replace, silence or drop its handlers together.
 */
#include "common/commands/Receivers.h"

#include "common/commands/Reactors.h"
#include "contract/Assertion.h"

namespace common {

bool CommandReceiver::registerReceiver(core::ICore* core) {
    if (!core) return false;
    // Registering again moves the receiver: it leaves the former core, if that still exists,
    // before it joins the new one.
    if (const auto former = std::exchange(core_, core->weak()).lock())
        former->unregisterCommandReceiver(this);
    return core->registerCommandReceiver(id_, this);
}

bool CommandReceiver::unregisterReceiver() {
    // The connections go first, while the reactor is still known. A second call finds nothing left
    // and returns false, so the destructor can follow an explicit call.
    slots_.clear();
    reactor_ = nullptr;
    const auto core = std::exchange(core_, {}).lock();
    if (core) core->unregisterCommandReceiver(this);
    return core != nullptr;
}

void CommandReceiver::stopPropagation() {
    // The receiver does not track which signal is running, so it tells all its connections.
    for (auto& [signal, slot] : slots_) slot.stopPropagation();
}

bool CommandReceiver::init(core::ICommandReactor& reactor) {
    reactor_ = &reactor;
    return true;
}

void CommandReceiver::keep(const simpsig::SignalBase& signal, simpsig::Connection slot) {
    // A handler set while the receiver is disabled stays silent until enable().
    slot.setEnabled(enabled_);
    slots_[&signal] = std::move(slot);
}

void CommandReceiver::setEnabled(bool enabled) {
    enabled_ = enabled;
    for (auto& [signal, slot] : slots_) slot.setEnabled(enabled);
}

void TopBarCommandReceiver::setBackCallback(std::function<bool()> handler) {
    auto* reactor = reactorAs<TopBarCommandReactor>();
    // Setting a handler before registration asserts and connects nothing.
    if (verify(reactor)) connectFirst(reactor->backSignal, std::move(handler));
}

void TopBarCommandReceiver::setHomeCallback(std::function<bool()> handler) {
    auto* reactor = reactorAs<TopBarCommandReactor>();
    if (verify(reactor)) connectFirst(reactor->homeSignal, std::move(handler));
}

void CustomDialogReceiver::setOpenCallback(OpenHandler handler) {
    auto* reactor = reactorAs<CustomDialogReactor>();
    if (verify(reactor)) connect(reactor->openSignal, std::move(handler));
}

void CustomDialogReceiver::setCloseCallback(std::function<bool()> handler) {
    auto* reactor = reactorAs<CustomDialogReactor>();
    if (verify(reactor)) connect(reactor->closeSignal, std::move(handler));
}

void RegulationFeatureCommandReceiver::setCheckRegulationCallback(CheckHandler handler) {
    // Without a matching reactor the handler is dropped with no assertion, so it must be set again
    // after registration.
    if (auto* reactor = reactorAs<RegulationFeatureReactor>())
        connect(reactor->checkSignal, std::move(handler));
}

void AppRegulationCommandReceiver::setRegulationStatusCallback(
    std::function<bool(AppRegulationStatus)> handler) {
    if (auto* reactor = reactorAs<AppRegulationReactor>()) connect(reactor->statusSignal, std::move(handler));
}

void AppRegulationCommandReceiver::setErrorCallback(std::function<bool(const ErrorState&)> handler) {
    if (auto* reactor = reactorAs<AppRegulationReactor>()) connect(reactor->errorSignal, std::move(handler));
}

void AppRegulationCommandReceiver::setCloseCallback(std::function<bool()> handler) {
    if (auto* reactor = reactorAs<AppRegulationReactor>()) connect(reactor->closeSignal, std::move(handler));
}

}  // namespace common
