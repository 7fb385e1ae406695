// How the lobby's model, presenter and view see each other.

#pragma once

#include <map>
#include <string>
#include <vector>

#include "contract/GameTypes.h"
#include "contract/LobbyMessages.h"
#include "sportService/SportTypes.h"

namespace slider_lobby {

/// The scene of each game that the host offers.
using AppScenes = std::map<ESMItem, std::string>;

class IModel {
public:
    virtual ~IModel() = default;

    virtual void run() = 0;
    /// Switches to the game, unless a round holds the player where they are.
    virtual void activateItem(ESMItem item) = 0;
    virtual void viewParamsChanged(ViewParams params) = 0;
    virtual const AppScenes& getAppScenes() const = 0;
    virtual void pause() = 0;
    virtual void resume() = 0;
    virtual bool canSwitchGame() const = 0;
};

/// The presenter, as the model calls it.
class IPresenterModel {
public:
    virtual ~IPresenterModel() = default;

    virtual void activateItem(ESMItem item) = 0;
    virtual void setScoreboardHeight(int height) = 0;
    virtual void showHint(sport_service::HintPositionType position) = 0;
    virtual void reset() = 0;
    /// The offer of games has changed.
    virtual void update() = 0;
    virtual void updateInfoData(const GameInfoData& info) = 0;
    virtual void onLanguageChanged() = 0;
    virtual void onSceneChanged(const std::string& scene) = 0;
};

/// The presenter, as the view calls it.
class IPresenterView {
public:
    virtual ~IPresenterView() = default;

    virtual void onAnimationStarted() = 0;
    virtual void onAnimationFinished() = 0;
    virtual void onItemActivated(ESMItem item) = 0;
    virtual void onViewParamsChanged(const ViewParams& params) = 0;
};

class IView {
public:
    virtual ~IView() = default;

    /// Moves the bar below a score board of that many points.
    virtual void setScoreboardHeight(int height) = 0;
    virtual void showHint(sport_service::HintPositionType position) = 0;
    virtual void setCurrentItem(ESMItem item) = 0;
    virtual void setVisible(bool visible) = 0;
    /// Clears the labels.
    virtual void reset() = 0;
    virtual void setSliderMenuItems(const std::vector<ESMItem>& items) = 0;
    virtual void updateInfoData(const GameInfoData&) {}
    virtual void onSceneChanged(const std::string& scene) = 0;
};

}  // namespace slider_lobby
