/*
 * Describes an analytics event as plain data: a header that says what kind it is, and a body with
 * names, a currency and key-value pairs.
 */
#pragma once

#include <string>
#include <vector>

#include "contract/IData.h"

namespace common {

struct DataPair {
    enum class Kind { Attribution = 3 };

    Kind kind = Kind::Attribution;
    std::string key;
    std::string value;
};

struct LogData {
    std::string category;
    std::string name;
    std::string currency;
    std::vector<DataPair> pairs;
};

/// An analytics event on the bus.
struct LogEvent : core::IData {
    enum class Kind { Analytics = 8 };
    // Click is the default below, so an attribution event must set its kind itself.
    enum class SubKind { Click = 1, Attribution = 10 };

    Kind kind = Kind::Analytics;
    std::string action;
    SubKind subKind = SubKind::Click;
    LogData data;
};

}  // namespace common
