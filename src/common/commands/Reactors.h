/*
 * Joins the calling and the receiving side: a caller uses a reactor through its controller
 * interface, while receivers connect to its public signals. Triggering passes the arguments on to
 * the handlers, and their combined answer goes straight back to the caller.
 */
#pragma once

// The middle of the command channels: each operation of a controller triggers one signal, to which the
// receivers connect.

#include "common/commands/Controllers.h"
#include "common/signals/Signal.h"

namespace common {

// One handler that succeeds is enough to make the whole trigger succeed.
template <class... Args>
using CommandSignal = simpsig::Signal2<simpsig::aggregator::AnySucceeded, Args...>;

/// A reactor that is its own controller.
template <class Controller>
class CommandReactor : public Controller, public core::ICommandReactor {
public:
    // Controller and reactor are one object, so the pointer handed out lives just as long as the
    // reactor.
    core::ICommandController* getController() override { return this; }
};

class TopBarCommandReactor : public CommandReactor<ITopBarController> {
public:
    bool fireBack() override { return backSignal.trigger(); }
    bool fireHome() override { return homeSignal.trigger(); }

    CommandSignal<> backSignal;
    CommandSignal<> homeSignal;
};

class CustomDialogReactor : public CommandReactor<ICustomDialogController> {
public:
    bool open(const OpenData& data, Callback onAction) override {
        // The callback came by value, so it can be moved on; the data is only lent for the call.
        return openSignal.trigger(data, std::move(onAction));
    }
    bool close() override { return closeSignal.trigger(); }

    CommandSignal<const OpenData&, Callback> openSignal;
    CommandSignal<> closeSignal;
};

// The hold flag travels by reference, so what a receiver writes reaches the caller's variable. The
// returned value is separate and only says whether the check was handled.
class RegulationFeatureReactor : public CommandReactor<IRegulationFeatureController> {
public:
    bool checkRegulation(const RegulationAppData& app, const GameApiResponse& response, bool& hold) override {
        return checkSignal.trigger(app, response, hold);
    }

    CommandSignal<const RegulationAppData&, const GameApiResponse&, bool&> checkSignal;
};

class AppRegulationReactor : public CommandReactor<IAppRegulationController> {
public:
    bool regulationStatus(AppRegulationStatus status) override { return statusSignal.trigger(status); }
    bool error(const ErrorState& error) override { return errorSignal.trigger(error); }
    bool close() override { return closeSignal.trigger(); }

    CommandSignal<AppRegulationStatus> statusSignal;
    // The error type is only declared in the included header, so it has to pass by reference here.
    CommandSignal<const ErrorState&> errorSignal;
    CommandSignal<> closeSignal;
};

}  // namespace common
