/*
 * Links the model and the view, each through its own interface. Most calls pass straight through,
 * while info and taps go by way of queue_, which the view's animation notices start and stop.
 */
#pragma once

#include "common/queues/UIQueue.h"
#include "slider_lobby/Interfaces.h"

namespace slider_lobby {

using UIQueue = common::UIQueue;

/// Stands between the lobby's model and its bar, and holds new info and taps back while the bar animates.
class Presenter : public IPresenterModel, public IPresenterView {
public:
    // Keeps references only, so model and view must outlive the presenter.
    Presenter(IModel& model, IView& view) : model_(model), view_(view) {}

    void activateItem(ESMItem item) override { view_.setCurrentItem(item); }
    void setScoreboardHeight(int height) override;
    void showHint(sport_service::HintPositionType position) override { view_.showHint(position); }
    void reset() override;
    void update() override;
    void updateInfoData(const GameInfoData& info) override;
    void onLanguageChanged() override;
    void onSceneChanged(const std::string& scene) override { view_.onSceneChanged(scene); }

    // Each start needs its matching onAnimationFinished(), or the queue is never told that the
    // animation has ended.
    void onAnimationStarted() override { queue_.onStarted(); }
    void onAnimationFinished() override { queue_.onEnded(); }
    void onItemActivated(ESMItem item) override;
    void onViewParamsChanged(const ViewParams& params) override { model_.viewParamsChanged(params); }

private:
    void updateSliderMenu();

    IModel& model_;
    IView& view_;
    UIQueue queue_;
};

}  // namespace slider_lobby
