#pragma once

#include <memory>
#include <optional>

#include "contract/IApp.h"
#include "web_view/Model.h"
#include "web_view/View.h"

namespace web_view {

/// Shows one web page. It is steered by bus messages and by these properties:
///
///     "url", "urlName"   what to load; see LoadUrlRequest
///     "isDirect"         "1" leaves the placeholders of "url" as they are
///     "gameMode"         "1" for a web game, in which every interceptor acts
///     "backEnable"       "0" keeps back from going through the page's history
///     "goHomeVisible"    "1" shows a home button below the page
///     "barHeight"        the height, on a screen of the design size, of what covers the top of the view
///
/// When its scene is left it asks to be closed, so the page never runs unseen.
class App : public core::IApp {
public:
    bool init(core::ICore* core, core::AppConfig& config) override;
    bool start() override;
    void pause() override { model_->pause(); }
    void resume() override { model_->resume(); }
    bool stop() override;
    using IApp::getView;
    kivra::Node* getView() override;
    void updateViewConfig(core::AppViewConfig& config) override;
    /// Any but the first call starts afresh, with a new page.
    void setProperties(const common::StringMap& properties) override;

private:
    /// Nothing when the properties do not say.
    static std::optional<bool> isShowPanel(const common::StringMap& properties);
    void initialize(core::ICore& core, const core::AppConfig& config);
    void removeView();

    std::unique_ptr<Model> model_;
    std::unique_ptr<View> view_;
    bool firstProperties_ = true;
};

core::IApp* createApp();

}  // namespace web_view
