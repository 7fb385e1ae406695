#pragma once

#include <memory>

#include "slidergame_app/table/TableGameApp.h"

namespace bj_app {

class AppModelImpl;
class GameControllerImpl;
class IDataSourceProvider;
class ViewControllerImpl;

/// The blackjack game: it makes and wires the model, the game controller and the view controller.
class BjApp : public slidergame_app::TableGameApp {
public:
    /// The blackjack game that was made or resumed last; null when there is none.
    static BjApp* getApp() { return current_; }

    BjApp();
    ~BjApp() override;

    /// False when a resource of the scene is missing.
    bool init(core::ICore* core, core::AppConfig& config) override;
    void resume() override;
    using TableGameApp::getView;
    kivra::Node* getView() override;
    void updateViewConfig(core::AppViewConfig& config) override;
    int getGameTypeId() const override;

    /// Both are null before `init`.
    AppModelImpl* getModel() const { return model_.get(); }
    ViewControllerImpl* getViewController() const { return view_.get(); }

protected:
    std::unique_ptr<common::INetworkLayer> createNetwork() override;
    virtual std::unique_ptr<AppModelImpl> createAppModel(IDataSourceProvider& network);
    virtual std::unique_ptr<GameControllerImpl> createGameController();
    virtual std::unique_ptr<ViewControllerImpl> createViewController();

private:
    static inline BjApp* current_ = nullptr;

    std::unique_ptr<AppModelImpl> model_;
    std::unique_ptr<GameControllerImpl> controller_;
    std::unique_ptr<ViewControllerImpl> view_;
};

core::IApp* createApp();

/// The running game's model, or null.
AppModelImpl* getModel();

}  // namespace bj_app
