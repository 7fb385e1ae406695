#pragma once

#include <string>

namespace core {

/// The sender id of what the framework publishes itself. Such a message reaches every listener.
inline constexpr int kFrameworkSenderId = -1;

/// The base of every message on the data bus. Publishing through an app's ICore stamps the sender.
struct IData {
    IData() = default;
    IData(const IData&) = default;
    IData(IData&&) = default;
    IData& operator=(const IData&) = default;
    IData& operator=(IData&&) = default;
    virtual ~IData() = default;

    int senderId = 0;
    std::string senderName;
};

}  // namespace core
