#pragma once

// The calling side of the four command channels. Every operation runs at once in the receivers of the
// apps that are not paused, and returns whether any of them handled it.
//
//     if (auto* dialogs = getController<ICustomDialogController>(core)) dialogs->close();

#include <functional>
#include <string>
#include <vector>

#include "contract/Commands.h"
#include "contract/ICore.h"
#include "contract/StringMap.h"

namespace common {

class ErrorState;
class GameApiResponse;

/// The channels' numbers.
enum CommandId : int { kTopBar = 0, kCustomDialog = 1, kRegulationFeature = 2, kAppRegulation = 3 };

class ITopBarController : public core::ICommandController {
public:
    static constexpr CommandId kId = kTopBar;

    virtual bool fireBack() = 0;
    virtual bool fireHome() = 0;
};

class ICustomDialogController : public core::ICommandController {
public:
    static constexpr CommandId kId = kCustomDialog;

    struct Button {
        /// What the callback is told when the button is pressed.
        int actionId = 0;
        std::string text;
        /// The third of three buttons may be a link, which leaves the dialog open.
        bool isLink = false;
    };

    struct OpenData {
        /// The dialog shows neither of these two: its texts come from the properties.
        std::string header;
        std::string message;
        std::vector<Button> buttons;
        StringMap properties;
        /// Two buttons stand one above the other, and the dialog's texts are hidden.
        bool verticalButtons = false;
        /// The buttons' texts are shown as they are, in regulation style, instead of being looked up
        /// as localisation keys.
        bool literalButtonTexts = false;
    };

    using Callback = std::function<void(int actionId)>;

    virtual bool open(const OpenData& data, Callback onAction) = 0;
    virtual bool close() = 0;
};

/// The game, and its player, whose answer is checked for a regulation.
struct RegulationAppData {
    int gameTypeId = 0;
    int playerId = 0;
    std::string playerToken;
    std::string skinCode;
    core::AppDescriptor descriptor;
};

class IRegulationFeatureController : public core::ICommandController {
public:
    static constexpr CommandId kId = kRegulationFeature;

    /// A receiver sets `hold` to have the caller keep its request until the regulation ends.
    virtual bool checkRegulation(const RegulationAppData& app, const GameApiResponse& response,
                                 bool& hold) = 0;
};

enum class AppRegulationStatus { Started = 0, Completed = 1, Aborted = 2 };

class IAppRegulationController : public core::ICommandController {
public:
    static constexpr CommandId kId = kAppRegulation;

    virtual bool regulationStatus(AppRegulationStatus status) = 0;
    virtual bool error(const ErrorState& error) = 0;
    virtual bool close() = 0;
};

/// The channel's controller; null without a core or without the channel.
template <class Controller>
Controller* getController(core::ICore* core) {
    return core ? dynamic_cast<Controller*>(core->getController(Controller::kId)) : nullptr;
}

}  // namespace common
