#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "common/commands/Receivers.h"
#include "common/model/SessionData.h"
#include "common/url/InterceptorsIgnoreList.h"
#include "contract/FrameworkMessages.h"
#include "contract/ICore.h"
#include "contract/WebViewMessages.h"
#include "engine/web/WebView.h"
#include "web_view/Origin.h"

namespace web_view {

class View;

/// Decides what the view loads, turns the URLs that interceptors know into actions and bus messages, and
/// has the app closed when the player leaves it.
class Model {
public:
    explicit Model(core::ICore& core);

    /// Not owned; null when the app has stopped.
    void setView(View* view) { view_ = view; }
    core::ICore& getCore() const { return core_; }
    const core::AppViewConfig& getViewConfig() const { return core_.getAppConfig().viewConfig; }

    // The app's life

    void setProperties(const common::StringMap& properties);
    void start();
    void stop();
    void pause();
    void resume();
    /// Forgets the page, and the modes that the properties set.
    void purge();
    void close();

    // What the view tells

    void onViewInitialized();
    /// Whether a frame of the page may go where it asks.
    bool onShouldStartLoading(const kivra::ui::WebView::Navigation& navigation);
    void onStartLoading() { leavingPage_ = true; }
    /// Both return whether the page is to be shown.
    bool onCancelLoading();
    bool onFinishLoading(const std::string& url);
    void onFailLoading(const std::string& url);
    void handleBackKey();
    void goHome() { core_.publish<GoHome>(); }

    // What the view asks

    /// The members of a script object: `'name':/pattern/`, with commas between.
    std::string getWebFilters() const;
    bool isShowWebPagesLoading() const;
    common::GameSpinnerType getGameSpinnerType() const;

    bool getIsLogined() const;
    void closeKeyboard();
    /// Lowers the engine's frame rate, or restores it.
    void pauseOpenGL(bool pause);

private:
    struct UrlLoadData {
        std::string url;
        /// The interceptor at which the next URL is loaded. Without one, that is when this has finished.
        std::string finishInterceptor;
    };
    using Groups = std::vector<std::string>;
    using Asker = OriginRule::Asker;

    void init();
    void listen();
    /// The page is a node of the scene, so it need not make way for a dialog.
    void checkGlobalUiDisplayed() {}
    void onSessionDataChanged(const common::CommonDataEvent& event);
    void onAppLaunched(const core::LaunchApplicationResponse& launch);
    void forgetPlayer();
    bool onTopBarCommandBack();
    bool onTopBarCommandHome() { return false; }
    bool goBack();

    void processLoadUrlRequest(const std::string& url, const std::string& name, bool direct);
    void loadByName(const std::string& name);
    std::string getUrlByName(const std::string& name) const;
    void reloadWithArguments(const ReloadUrlRequest& request);
    void loadUrl(const std::string& url);
    void loadUrls(std::deque<UrlLoadData> chain);
    void loadCurrentUrl();
    bool loadNextUrl();
    bool isShowing(const std::string& url) const;
    std::string getCurrentUrl() const { return chain_.empty() ? "" : chain_.front().url; }
    const UrlLoadData* getCurrentUrlData() const { return chain_.empty() ? nullptr : &chain_.front(); }
    bool isFinalUrl() const { return chain_.size() == 1; }
    void onLoadUrlSucceeded(const std::string& url) { core_.publish<LoadUrlResponse>(url, true, gameMode_); }
    void onLoadUrlFailed(const std::string& url) { core_.publish<LoadUrlResponse>(url, false, gameMode_); }

    bool isInterceptedUrlAllowed(const std::string& name) const;
    bool mayGo(const std::string& url) const;
    Asker noteAsker(const kivra::ui::WebView::Navigation& navigation);
    Asker askerOfPage(const std::string& url) const;
    void notePortalLogin(const std::string& url, Asker asker);
    void interceptUrl(const std::string& name, const std::string& url, const Groups& groups, Asker asker);
    void onPortalLogin(const std::string& name, const std::string& url, const Groups& groups, Asker asker);
    void openLink(const std::string& link);
    void notifyInterceptUrl(const std::string& name, const std::string& url);

    core::ICore& core_;
    View* view_ = nullptr;
    /// The current URL, and those to follow it.
    std::deque<UrlLoadData> chain_;
    /// Of the last load that finished; empty once another is asked for, or has failed.
    std::string loadedUrl_;
    bool leavingPage_ = false;
    /// Whether the load that was asked for last still owes its outcome.
    bool awaitingPage_ = false;
    OriginRule origins_;
    /// Who chose the page that the app loads: the app itself, or whoever asked for the portal login to which
    /// it is the return URL.
    Asker pageAsker_ = Asker::App;
    /// Of the last navigation that was no redirect, with which the redirects that name no page go on.
    Asker lastAsker_ = Asker::App;
    /// Who asked for the portal logins that are on their way, by URL, for their interception when they
    /// arrive.
    std::map<std::string, Asker> portalLoginAskers_;
    bool gameMode_ = false;
    bool backEnabled_ = true;
    common::InterceptorsIgnoreList ignoredInterceptors_;
    bool loggedIn_ = false;
    bool hiddenForLogin_ = false;
    common::TopBarCommandReceiver topBar_;
    core::Subscriptions subscriptions_;
};

}  // namespace web_view
