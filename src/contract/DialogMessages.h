// The bus messages of the dialog service. A dialog is known by its app, its type and a tag of the app's
// choosing; in a request the app is the sender.

#pragma once

#include <string>

#include "contract/IData.h"
#include "contract/IViewManager.h"
#include "contract/StringMap.h"

namespace ui_factory_app {

struct DialogMessage : core::IData {
    std::string dialogType;
    std::string tag;
};

struct CreateDialogRequest : DialogMessage {
    common::StringMap properties;
    core::DialogType placement = core::DialogType::Global;
};

struct CreateDialogResponse : DialogMessage {
    int appId = 0;
    bool result = true;
};

struct CloseDialogRequest : DialogMessage {};

/// A dialog has closed, whoever closed it.
struct CloseDialogResponse : DialogMessage {
    int appId = 0;
};

struct EnableDialog : DialogMessage {
    bool enable = false;
};

struct DialogEvent : DialogMessage {
    int appId = 0;
    common::StringMap result;
};

/// Asks to be told when no dialog is open. Requests are granted one at a time, in order.
struct DialogOpenAllowRequest : core::IData {
    explicit DialogOpenAllowRequest(int id) : requestId(id) {}

    int requestId;
};

struct DialogOpenAllowResponse : core::IData {
    explicit DialogOpenAllowResponse(int id) : requestId(id) {}

    int requestId;
};

}  // namespace ui_factory_app
