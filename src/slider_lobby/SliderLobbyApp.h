#pragma once

#include <memory>

#include "contract/IApp.h"
#include "contract/KivraPtr.h"

namespace common {
class IResourceLoader;
}

namespace sport_service {
class SportClient;
}

namespace slider_lobby {

class MainView;
class Model;
class Presenter;

/// The bar above every game. Its reset notice is the first thing that the host hears from the library.
class SliderLobbyApp : public core::IApp {
public:
    using IApp::getView;

    SliderLobbyApp();
    ~SliderLobbyApp() override;

    bool init(core::ICore* core, core::AppConfig& config) override;
    bool start() override;
    /// The line to the host stays open.
    void pause() override;
    void resume() override;
    bool stop() override { return true; }
    kivra::Node* getView() override;
    void updateViewConfig(core::AppViewConfig& config) override;

    core::ICore& getCore() const { return *core_; }
    const common::IResourceLoader& getLoader() const { return *loader_; }

private:
    bool assemble();

    core::ICore* core_ = nullptr;
    std::unique_ptr<common::IResourceLoader> loader_;
    kivra_ptr<MainView> view_;
    std::unique_ptr<Model> model_;
    std::unique_ptr<Presenter> presenter_;
    std::unique_ptr<sport_service::SportClient> hostClient_;
};

core::IApp* createApp();

}  // namespace slider_lobby
