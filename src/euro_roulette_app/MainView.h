#pragma once

#include "roulette_app/view/MainView.h"

namespace euro_roulette_app {

using roulette_app::Bets;

// These widgets are the same on both tables.
using DecisionWidget = roulette_app::DecisionWidget;
using ResultWidget = roulette_app::ResultWidget;
using StakesWidget = roulette_app::StakesWidget;

class ExtraResultWidget;
class GameSessionInfoWidget;

/// The roulette's screen with an extra result panel, which makes way for the table while it is magnified.
class MainView : public roulette_app::MainView {
public:
    static MainView* create(roulette_app::RouletteApp* app) {
        return app ? kivra::create<MainView>(*app) : nullptr;
    }

    using roulette_app::MainView::MainView;

    void setScoreboardHeight(int height) override;
    void spinWheel(int sector) override;
    void showWinningBets(const Bets& winning, const Bets& staked) override;
    void setSectorsCount(int count) override;
    void setBetsConfigBets(const roulette_app::BetLayout& layout) override;
    void setSpecificBetsConfigBets(const roulette_app::NumberColours& colours) override;
    void showBallWinning(int sector) override;
    void onMaxLimitRestriction() override { onNewGameButtonClick(); }
    void enableUI(bool enabled) override;
    void enableGameSessionInfo(bool enabled) override;

protected:
    /// Puts a session banner on the scene's node of that name. The shipped scene has none.
    bool createGameSessionInfoWidget(std::string_view nodeName);

private:
    using Base = roulette_app::MainView;

    roulette_app::TableWidget* createTableWidget() const override;
    roulette_app::HistoryWidget* createHistoryWidget() const override;
    bool createWidgets() override;
    void updateWidgetsView() override;

    void addEventListeners() override;
    void onReadyToSpin() override;
    void onTableZoomInStarted();
    void onTableZoomOutFinished();

    void showDefaultView() override;
    void showNewGameViewWithAnimation() override;
    void showSpinViewWithAnimation() override;

    ExtraResultWidget* extraResult_ = nullptr;
    GameSessionInfoWidget* banner_ = nullptr;
    bool zoomed_ = false;
};

}  // namespace euro_roulette_app
