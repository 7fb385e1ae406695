#pragma once

// Besides the data bus, apps reach each other through numbered command channels. A caller asks its
// core for the channel's controller and calls it; the call runs at once, in the receivers that other
// apps registered for that channel.

namespace core {

/// The base of every channel's calling interface.
class ICommandController {
public:
    virtual ~ICommandController() = default;
};

/// The one object behind a channel, which joins its callers to its receivers.
class ICommandReactor {
public:
    virtual ~ICommandReactor() = default;
    virtual ICommandController* getController() = 0;
};

/// An app's receiving end of a channel. It is disabled while the app is paused.
class ICommandReceiver {
public:
    virtual ~ICommandReceiver() = default;
    /// The framework's answer to a registration.
    virtual bool init(ICommandReactor& reactor) = 0;
    virtual void enable() = 0;
    virtual void disable() = 0;
};

class IControllerFactory {
public:
    virtual ~IControllerFactory() = default;
    /// A new reactor, which the caller owns; null for an unknown channel.
    virtual ICommandReactor* createReactor(int id) = 0;
};

}  // namespace core
