#pragma once

#include <string>

#include "common/queues/CasinoTimer.h"
#include "contract/WebViewMessages.h"
#include "slidergame_app/SliderGameModel.h"
#include "sliderwebgame/IDataSource.h"

namespace sliderwebgame {

/// Answers the host's init by having the configured page loaded, and tells the host what that page asks for.
class Model : public slidergame_app::SliderGameModel, public IDataSourceClient {
public:
    explicit Model(slidergame_app::SliderGameApp& app);

    // Neither is owned, and both are set before `run`.
    void setSportProvider(sport_service::ISportProvider* host) override { host_ = host; }
    void setNetworkProvider(IDataSourceProvider* server);

    bool run() override;
    bool resume() override;
    void pause() override;
    bool restart() override;

    void onCommandInit(int gameTypeId) override;
    void onCommandLogout(int gameTypeId) override;
    void onCommandReset(int gameTypeId) override;

    void onConfig(const thin_client::ConfigurationResponse& answer) override;
    void onConfiguration(const ConfigurationResponse& answer) override;
    void onConfigurationError(const common::ErrorState& error) override;

    /// Whether the whole text matches the ECMAScript regular expression.
    static bool testRegex(const std::string& text, const std::string& pattern);

private:
    void setInterceptedUrls();
    void addGenericDataListeners();
    void removeGenericDataListeners() { listeners_.clear(); }
    void requestConfiguration() { server_->requestConfiguration({}); }
    void leave() { server_->disconnect(); }
    void openUrl(const std::string& url) { core_.publish<web_view::LoadUrlRequest>(url); }

    void onLoadUrlSucceded();
    void onLoadUrlFailed();
    void onUrlCatched(const web_view::UrlCatched& caught);
    void onLoginError();
    void HideGame();
    void runWaitingTimeOut(const std::string& name);
    void stopWaitingTimeOut();
    void waitTimeout() { stopWaitingTimeOut(); }

    core::ICore& core_;
    core::Subscriptions listeners_;
    IDataSourceProvider* server_ = nullptr;
    sport_service::ISportProvider* host_ = nullptr;
    /// The interceptor that has just acted, and is not heard again for a moment.
    std::string pendingName_;
    common::CasinoTimer waitTimer_;
};

}  // namespace sliderwebgame
