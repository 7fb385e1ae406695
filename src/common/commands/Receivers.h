#pragma once

// The receiving side of the command channels. An app registers its receiver, then sets its handlers,
// each of which returns whether it handled the command. A handler set again replaces the earlier one.

#include <functional>
#include <map>
#include <memory>

#include "common/commands/Controllers.h"
#include "common/signals/Signal.h"

namespace common {

/// What the receivers have in common. Destroying one unregisters it.
class CommandReceiver : public core::ICommandReceiver {
public:
    ~CommandReceiver() override { unregisterReceiver(); }

    /// False without a core, or when the core refuses.
    bool registerReceiver(core::ICore* core);
    /// Drops the handlers too. Returns whether it was registered.
    bool unregisterReceiver();
    /// For a handler: the receivers after this one do not get the current command.
    void stopPropagation();

    bool init(core::ICommandReactor& reactor) override;
    void enable() override { setEnabled(true); }
    void disable() override { setEnabled(false); }

protected:
    explicit CommandReceiver(CommandId id) : id_(id) {}

    /// Null before the registration, and for a reactor of another class.
    template <class Reactor>
    Reactor* reactorAs() const {
        return dynamic_cast<Reactor*>(reactor_);
    }

    template <class Signal>
    void connect(Signal& signal, typename Signal::Handler handler) {
        keep(signal, signal.connect(std::move(handler)));
    }

    template <class Signal>
    void connectFirst(Signal& signal, typename Signal::Handler handler) {
        keep(signal, signal.connectFirst(std::move(handler)));
    }

private:
    void keep(const simpsig::SignalBase& signal, simpsig::Connection slot);
    void setEnabled(bool enabled);

    CommandId id_;
    std::weak_ptr<core::ICore> core_;
    core::ICommandReactor* reactor_ = nullptr;
    std::map<const simpsig::SignalBase*, simpsig::Connection> slots_;
    bool enabled_ = true;
};

/// The newest receiver's handlers run first.
class TopBarCommandReceiver : public CommandReceiver {
public:
    TopBarCommandReceiver() : CommandReceiver(kTopBar) {}

    void setBackCallback(std::function<bool()> handler);
    void setHomeCallback(std::function<bool()> handler);
};

class CustomDialogReceiver : public CommandReceiver {
public:
    using OpenHandler =
        std::function<bool(const ICustomDialogController::OpenData&, ICustomDialogController::Callback)>;

    CustomDialogReceiver() : CommandReceiver(kCustomDialog) {}

    void setOpenCallback(OpenHandler handler);
    void setCloseCallback(std::function<bool()> handler);
};

class RegulationFeatureCommandReceiver : public CommandReceiver {
public:
    using CheckHandler = std::function<bool(const RegulationAppData&, const GameApiResponse&, bool& hold)>;

    RegulationFeatureCommandReceiver() : CommandReceiver(kRegulationFeature) {}

    void setCheckRegulationCallback(CheckHandler handler);
};

class AppRegulationCommandReceiver : public CommandReceiver {
public:
    AppRegulationCommandReceiver() : CommandReceiver(kAppRegulation) {}

    void setRegulationStatusCallback(std::function<bool(AppRegulationStatus)> handler);
    void setErrorCallback(std::function<bool(const ErrorState&)> handler);
    void setCloseCallback(std::function<bool()> handler);
};

}  // namespace common
