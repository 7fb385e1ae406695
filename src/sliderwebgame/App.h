#pragma once

#include "engine/scene/Node.h"
#include "slidergame_app/SliderGameApp.h"

namespace sliderwebgame {

/// A slider game that is played on a web page. A web-view app in the same scene shows the page.
/// Its property "gameTypeId" says which game it is.
class App : public slidergame_app::SliderGameApp {
public:
    App();
    ~App() override;

    /// The one that was created or resumed last; null when that has gone.
    static App* getApp();

    bool init(core::ICore* core, core::AppConfig& config) override;
    void resume() override;
    using SliderGameApp::getView;
    /// An empty node, for the framework closes a scene's app that has none.
    kivra::Node* getView() override { return view_; }
    /// All that a web game needs is its "Url".
    bool validateResponse(const thin_client::ConfigurationResponse& answer,
                          common::ErrorState& error) const override;

private:
    std::unique_ptr<common::INetworkLayer> createNetwork() override;
    std::unique_ptr<thin_client::GameModel> createModel() override;

    kivra::Ptr<kivra::Node> view_ = kivra::create<kivra::Node>();
};

core::IApp* createApp();

}  // namespace sliderwebgame
