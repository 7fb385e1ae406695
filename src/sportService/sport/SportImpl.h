#pragma once

#include <memory>

#include "contract/Subscription.h"

namespace sport_service {

class FromSportMessage;
class ToSportMessage;

/// One end of the exchange with the host.
class ISport {
public:
    virtual ~ISport() = default;

    virtual void sendSportMessage(std::unique_ptr<ToSportMessage> message) = 0;
    virtual void onSportMessage(const FromSportMessage& message) = 0;
};

/// Speaks with the host's connector over the data bus, in the name of one app.
class SportImpl : public ISport {
public:
    /// Without a core the message is dropped.
    void sendSportMessage(std::unique_ptr<ToSportMessage> message) override;

    /// Keeps the core and listens; returns whether it does.
    virtual bool init(core::ICore* core);
    /// Stops listening and forgets the core.
    virtual void uninit();

    /// Returns whether it listens now.
    bool addMessageListener();
    void removeMessageListener() { listener_.cancel(); }

protected:
    /// Null once the app is deleted.
    core::ICore* getCore() const { return core_.lock().get(); }
    void setCore(core::ICore* core);

private:
    std::weak_ptr<core::ICore> core_;
    core::Subscription listener_;
};

}  // namespace sport_service
