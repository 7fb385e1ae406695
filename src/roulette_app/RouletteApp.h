// The roulette with 13 pockets, and the base of the European one. The model talks to the game server, the
// main view to the player, and the presenter keeps what the player sees in the order in which it happened.
#pragma once

#include <memory>

#include "engine/base/Ref.h"
#include "slidergame_app/table/TableGameApp.h"

namespace roulette_app {

class MainView;
class Model;
class Presenter;
class RouletteNetwork;

core::IApp* createApp();

class RouletteApp : public slidergame_app::TableGameApp {
public:
    /// The roulette that was created or resumed last; null when there is none.
    static RouletteApp* getApp() { return current_; }

    RouletteApp();
    ~RouletteApp() override;

    bool init(core::ICore* core, core::AppConfig& config) override;
    void resume() override;
    using TableGameApp::getView;
    kivra::Node* getView() override;
    void updateViewConfig(core::AppViewConfig& config) override;
    int getGameTypeId() const override;

    const common::IResourceLoader* getLoader() const { return getResourceLoader(); }
    bool isOnWheel(int sector) const;

protected:
    std::unique_ptr<common::INetworkLayer> createNetwork() override;
    virtual std::unique_ptr<Model> createAppModel();
    virtual MainView* createAppView();

private:
    bool createParts();
    void fitView(const core::AppViewConfig& config);

    static inline RouletteApp* current_ = nullptr;

    /// The base owns it.
    RouletteNetwork* network_ = nullptr;
    std::unique_ptr<Model> model_;
    kivra::Ptr<MainView> view_;
    std::unique_ptr<Presenter> presenter_;
};

}  // namespace roulette_app
