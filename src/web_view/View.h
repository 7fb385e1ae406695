#pragma once

#include <string>
#include <vector>

#include "common/ui/IWebViewWidget.h"
#include "contract/AppConfig.h"
#include "contract/LobbyMessages.h"
#include "contract/Subscription.h"
#include "engine/ui/ImageView.h"
#include "web_view/Panel.h"

namespace web_view {

class Model;

/// What the player sees of the app: a background, then either a spinner or the page, and at will a panel
/// below. It tells the model how each load goes, and puts the bridge into every page.
class View {
public:
    explicit View(Model& model) { setModel(model); }
    View(const View&) = delete;
    ~View();

    /// Once, before anything else. Only now can a panel be made.
    void init(const common::IResourceLoader& loader, const core::AppConfig& config, bool showPanel);
    kivra::Node* getView() const { return root_; }
    core::ICore& getCore() const;
    /// Also the panel's, when there is one.
    void setModel(Model& model);
    /// Replaces the page, and with it the history.
    void purge();

    bool isShowPanel() const { return showPanel_; }
    void setShowPanel(bool show);
    static int getPanelHeight(const core::AppViewConfig& config);
    void updateView(const core::AppViewConfig& config);

    void loadURL(const std::string& url);
    void reload();
    void stopLoading() { widget_->stopLoading(); }
    /// False when there is no page to go back to.
    bool goBack();
    void setInlineMediaPlayback(bool playsInline) { widget_->setInlineMediaPlayback(playsInline); }
    /// Tells the page's scripts.
    void onAppActiveStateChanged(bool active);

    /// Hides the page, or brings back what the state calls for.
    void setVisible(bool visible);
    void setLoadingState(bool loading);

private:
    enum class ViewState { None, Loading, Shown };

    kivra::ui::ImageView* addPicture(const char* name, const std::string& file);
    void addPanel(const common::IResourceLoader& loader);
    void createWebViewWidget();
    void onKey(kivra::KeyEvent& key);
    void onViewParamsChanged(const slider_lobby::ViewParams& params);
    void scaleSpinner(kivra::Size view);

    bool onWebViewShouldStartLoading(const kivra::ui::WebView::Navigation& navigation);
    void onWebViewDidStartLoading(const std::string& url);
    void onWebViewDidCancelLoading();
    void onWebViewDidFinishLoading(const std::string& url);
    void onWebViewDidFailLoading(const std::string& url);

    void setState(ViewState state, bool force);
    bool wantsSpinner() const;
    void setLoadingVisible(bool visible);
    void setWebViewVisible(bool visible);
    /// The page shows exactly when it is meant to.
    void updateVisibility() { widget_->setVisible(pageVisible_); }
    void showSpinner(ViewState state);

    Model* model_ = nullptr;  // set by the constructor
    kivra::Ptr<kivra::Node> root_;
    // Children of the root. The background and the panel may be missing.
    kivra::ui::ImageView* spinner_ = nullptr;
    kivra::ui::ImageView* background_ = nullptr;
    Panel* panel_ = nullptr;
    common::ui::IWebViewWidget* widget_ = nullptr;

    bool pageVisible_ = false;
    bool showPanel_ = false;
    /// What covers the top of the view: the bar in design points, the host's score board in points.
    float barHeight_ = 0;
    float scoreHeight_ = 0;
    bool noSpinnerForUrl_ = false;
    bool spinnerShownOnce_ = false;
    ViewState state_ = ViewState::None;

    std::vector<simpsig::Connection> slots_;
    kivra::Connection keys_;
    core::Subscription viewParams_;
};

}  // namespace web_view
