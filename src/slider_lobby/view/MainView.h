#pragma once

#include "contract/Subscription.h"
#include "engine/scene/Node.h"
#include "slider_lobby/Interfaces.h"

namespace slider_lobby {

class NavigationWidget;
class SliderLobbyApp;

/// The lobby's view: it loads the bar, keeps it at the top of the screen, and turns its taps into bus
/// messages and calls of the presenter. It stays hidden until it is told to show.
class MainView : public kivra::Node, public IView {
public:
    /// Null without an app, or when the layout is missing or incomplete.
    static MainView* create(SliderLobbyApp* app);

    explicit MainView(SliderLobbyApp& app) : app_(app) {}
    bool init() override;

    /// Must precede every call of the IView.
    void setPresenter(IPresenterView& presenter) { presenter_ = &presenter; }
    void updateFrameSize(kivra::Size frame);

    void setScoreboardHeight(int height) override;
    void showHint(sport_service::HintPositionType position) override;
    void setCurrentItem(ESMItem item) override;
    void setVisible(bool visible) override;
    void reset() override;
    void setSliderMenuItems(const std::vector<ESMItem>& items) override;
    void updateInfoData(const GameInfoData& info) override;
    void onSceneChanged(const std::string& scene) override;

private:
    bool loadLayout();
    void listenToButtons();
    void listenToGameButtons();
    void onGameAppParams(const GameAppParams& params);
    void setSound(bool on);
    void tellGame(LobbyInfoData::Code code);
    void placeBar();

    SliderLobbyApp& app_;
    IPresenterView* presenter_ = nullptr;
    kivra::Node* navigationNode_ = nullptr;
    kivra::Node* container_ = nullptr;
    NavigationWidget* widget_ = nullptr;
    kivra::Size designFrame_;
    float scoreHeight_ = 0;
    kivra::Connection itemActivated_;
    core::Subscription gameAppParams_;
};

}  // namespace slider_lobby
