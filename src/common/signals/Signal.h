#pragma once

// Synchronous signals. A trigger calls the connected handlers in order before it returns. A handler
// may connect, disconnect, trigger again, or destroy its own slot or the signal: a trigger calls just
// those handlers that were connected when it began and still are when their turn comes.

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace simpsig {

class SignalBase;

/// What a signal and a slot share.
struct Link {
    SignalBase* signal = nullptr;
    bool enabled = true;
};

/// Keeps a handler connected for as long as it lives. Moving it keeps the handler's place in the
/// order, and it may outlive its signal.
class [[nodiscard]] Connection {
public:
    Connection() = default;
    explicit Connection(std::shared_ptr<Link> link) : link_(std::move(link)) {}
    Connection(Connection&&) noexcept = default;
    Connection& operator=(Connection&& other) noexcept;
    ~Connection() { disconnect(); }

    void disconnect();
    bool isConnected() const { return link_ && link_->signal; }
    /// A disabled handler neither runs nor counts.
    void setEnabled(bool enabled);
    /// Ends the signal's current trigger after the running handler.
    void stopPropagation();

private:
    std::shared_ptr<Link> link_;
};

/// The ordered list of a signal's handlers, whatever their type.
class SignalBase {
public:
    SignalBase() = default;
    SignalBase(const SignalBase&) = delete;
    SignalBase& operator=(const SignalBase&) = delete;
    ~SignalBase();

    /// A disabled signal calls nobody.
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool empty() const { return links_.empty(); }

protected:
    static constexpr int kLast = -1;

    /// Puts the link at the index, ahead of the one that was there.
    Connection remember(std::shared_ptr<Link> link, int index);
    /// One trigger: visits the enabled links until propagation is stopped.
    void forEachLink(const std::function<void(Link&)>& visit);

private:
    friend class Connection;

    std::vector<std::shared_ptr<Link>> links_;
    bool enabled_ = true;
    /// Shared with the running triggers, which may outlive the signal.
    std::shared_ptr<bool> stopped_ = std::make_shared<bool>(false);
};

template <class Result, class... Args>
class BasicSignal : public SignalBase {
public:
    using Handler = std::function<Result(Args...)>;

    /// The handler runs after those connected so far.
    Connection connect(Handler handler) { return add(std::move(handler), kLast); }
    /// The handler runs before those connected so far.
    Connection connectFirst(Handler handler) { return add(std::move(handler), 0); }

protected:
    template <class Call>
    void forEachHandler(Call call) {
        forEachLink([&call](Link& link) {
            if (const Handler& handler = static_cast<HandlerLink&>(link).handler) call(handler);
        });
    }

private:
    struct HandlerLink : Link {
        Handler handler;
    };

    Connection add(Handler handler, int index) {
        return remember(std::make_shared<HandlerLink>(HandlerLink{{}, std::move(handler)}), index);
    }
};

/// A signal whose handlers return nothing.
template <class... Args>
class Signal : public BasicSignal<void, Args...> {
public:
    void trigger(Args... args) {
        this->forEachHandler([&](const auto& handler) { handler(args...); });
    }
};

/// A signal whose handlers' results the aggregator folds into the trigger's.
template <class Aggregator, class... Args>
class Signal2 : public BasicSignal<bool, Args...> {
public:
    bool trigger(Args... args) {
        Aggregator aggregator;
        this->forEachHandler([&](const auto& handler) { aggregator.add(handler(args...)); });
        return aggregator.result;
    }
};

template <class... Args>
using Slot = Connection;
template <class Aggregator, class... Args>
using Slot2 = Connection;

namespace aggregator {

/// True when any handler returned true. The others run all the same.
struct AnySucceeded {
    void add(bool succeeded) { result = result || succeeded; }
    bool result = false;
};

}  // namespace aggregator
}  // namespace simpsig
