#pragma once

#include "common/model/SessionData.h"
#include "common/url/Binding.h"

namespace common {

/// The session's global endpoints, which every network layer falls back on.
struct BindingsInfo : CommonDataType {
    static constexpr EntryId kId = kBindingsInfo;

    Bindings bindings;
};

}  // namespace common
