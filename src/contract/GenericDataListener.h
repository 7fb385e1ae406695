#pragma once

#include <functional>
#include <utility>

#include "contract/IData.h"

namespace core {

/// What the data bus calls with every message that another app publishes.
class IDataListener {
public:
    virtual ~IDataListener() = default;

    virtual void notify(IData& data) = 0;
    /// The bus refuses a listener that is not valid.
    virtual bool isValid() const = 0;
};

/// Hands messages of type T, or of a type derived from it, to a function and ignores the rest.
template <class T>
class GenericDataListener final : public IDataListener {
public:
    explicit GenericDataListener(std::function<void(T&)> handler) : handler_(std::move(handler)) {}

    void notify(IData& data) override {
        if (auto* message = dynamic_cast<T*>(&data)) handler_(*message);
    }
    bool isValid() const override { return handler_ != nullptr; }

private:
    std::function<void(T&)> handler_;
};

}  // namespace core
