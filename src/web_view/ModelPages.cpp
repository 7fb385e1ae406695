// The model's second half: which page is loaded, and what is done about the URLs that it goes to.

#include <algorithm>
#include <initializer_list>
#include <span>
#include <utility>

#include "common/model/CommonModel.h"
#include "common/model/SharedNames.h"
#include "common/text/Utils.h"
#include "common/url/UrlParser.h"
#include "common/url/UrlProcessor.h"
#include "contract/Assertion.h"
#include "engine/base/Log.h"
#include "web_view/Model.h"
#include "web_view/Origin.h"
#include "web_view/View.h"

namespace web_view {
namespace {

using common::UrlParser;
using common::UrlProcessor;
using namespace common::web_events;

constexpr const char* kInterceptedOutsideGames[] = {common::url_keys::kMenu, common::url_keys::kDeposit};
constexpr const char* kInterceptedAtFinish[] = {kRegistrationComplete, kAlreadyLoggedin, kLoginError,
                                                kPortalLogin};

/// Far more than one page asks for before the app loads another.
constexpr std::size_t kRememberedPortalLogins = 32;

UrlProcessor& urls() {
    return *UrlProcessor::GetInstance();
}

bool isAmong(const std::string& name, std::span<const char* const> names) {
    return std::ranges::find(names, name) != names.end();
}

/// Empty unless one of the interceptor's capture groups holds the argument.
std::string returnUrlOf(const std::string& url, const std::vector<std::string>& groups) {
    const auto namesIt = [](const std::string& group) { return group.find("rurl=") != std::string::npos; };
    const bool captured = groups.size() > 1 && std::any_of(groups.begin() + 1, groups.end(), namesIt);
    return captured ? UrlParser::getArgument(url, "rurl") : "";
}

/// For a log line: the origin, unless a secret could be read out of it.
std::string loggedOrigin(const std::string& url, std::initializer_list<std::string_view> secrets) {
    const std::string origin = originOf(url);
    const auto within = [&origin](std::string_view secret) {
        return holdsSecret(origin, common::Utils::toLower(std::string(secret)));
    };
    return origin.find('@') == std::string::npos && std::ranges::none_of(secrets, within) ? origin
                                                                                          : "another origin";
}

/// The values are set as they are: see OriginRule for why a URL that a page named is never filled.
std::string withSession(std::string url) {
    url = UrlParser::setArgument(url, "lang", urls().getVar("LANG_ISO2"));
    return UrlParser::setArgument(url, "sessionKey", urls().getVar("SSO"));
}

}  // namespace

// What to load

void Model::processLoadUrlRequest(const std::string& url, const std::string& name, bool direct) {
    ignoredInterceptors_ = {};
    if (url.empty()) return loadByName(name);
    const std::string target = direct ? url : urls().processUrl(url);
    origins_.configure(target, direct);
    pageAsker_ = Asker::App;
    loadUrl(target);
}

void Model::loadByName(const std::string& name) {
    const std::string target = getUrlByName(name);
    if (target.empty()) return;
    origins_.configure(target, false);
    pageAsker_ = Asker::App;
    if (const auto* ignored = urls().getUrlIgnoreInterceptors(name)) ignoredInterceptors_ = *ignored;

    const common::BeforeUrl* before = urls().getBeforeUrl(name);
    const std::string first = before ? urls().getUrl(before->urlKey) : "";
    first.empty() ? loadUrl(target) : loadUrls({{first, before->finishInterceptor}, {target}});
}

std::string Model::getUrlByName(const std::string& name) const {
    const std::string url = name.empty() ? "" : urls().getUrl(name);
    const std::string& campaign = common::CommonModel::read<common::AppsFlyerInfo>().wm;
    const bool credited = !url.empty() && name == common::url_keys::kRegistration && !campaign.empty();
    return credited ? UrlParser::setArgument(url, "wm", campaign) : url;
}

void Model::reloadWithArguments(const ReloadUrlRequest& request) {
    if (loadedUrl_.empty()) return;
    std::string url = loadedUrl_;
    for (const auto& [name, value] : request.arguments) url = UrlParser::setArgument(url, name, value);
    loadUrl(url);
}

// Loading

void Model::loadUrl(const std::string& url) {
    if (isFinalUrl() && url == getCurrentUrl() && isShowing(url)) return onLoadUrlSucceeded(url);
    loadUrls({{url}});
}

void Model::loadUrls(std::deque<UrlLoadData> chain) {
    chain_ = std::move(chain);
    loadCurrentUrl();
}

void Model::loadCurrentUrl() {
    if (!view_ || chain_.empty()) return;
    const std::string url = getCurrentUrl();
    if (!isWebUrl(url) || !mayGo(url)) return onLoadUrlFailed(url);
    lastAsker_ = pageAsker_;
    portalLoginAskers_.clear();
    loadedUrl_.clear();
    awaitingPage_ = true;
    view_->loadURL(url);
}

bool Model::loadNextUrl() {
    if (chain_.size() < 2) return false;
    chain_.pop_front();
    loadCurrentUrl();
    return true;
}

bool Model::isShowing(const std::string& url) const {
    return !leavingPage_ && !loadedUrl_.empty() && UrlProcessor::matchUrls(loadedUrl_, url);
}

bool Model::onShouldStartLoading(const kivra::ui::WebView::Navigation& navigation) {
    const std::string& url = navigation.url;
    if (!mayGo(url)) return false;
    const Asker asker = noteAsker(navigation);
    Groups groups;
    const std::string name = urls().matchInterceptedUrl(url, groups);
    if (name == kPortalLogin) notePortalLogin(url, asker);
    if (!isFinalUrl()) {
        const UrlLoadData* current = getCurrentUrlData();
        return !(common::verify(current) && current->finishInterceptor == name && loadNextUrl());
    }
    if (!isInterceptedUrlAllowed(name)) return true;
    interceptUrl(name, url, groups, asker);
    return urls().getInterceptedAllowLoad(name);
}

bool Model::onCancelLoading() {
    leavingPage_ = false;
    if (!awaitingPage_) return true;
    onFailLoading(getCurrentUrl());
    return false;
}

bool Model::onFinishLoading(const std::string& url) {
    leavingPage_ = awaitingPage_ = false;
    Groups groups;
    const std::string name = urls().matchInterceptedUrl(url, groups);
    if (isAmong(name, kInterceptedAtFinish)) interceptUrl(name, url, groups, askerOfPage(url));
    // That has replaced the page, and the new one is not there yet.
    if (name == kPortalLogin) return false;

    if (std::exchange(loadedUrl_, url) == url) return true;
    if (isFinalUrl()) {
        onLoadUrlSucceeded(getCurrentUrl());
    } else if (const UrlLoadData* current = getCurrentUrlData();
               common::verify(current) && current->finishInterceptor.empty()) {
        loadNextUrl();
    }
    return true;
}

void Model::onFailLoading(const std::string& url) {
    awaitingPage_ = false;
    loadedUrl_.clear();
    onLoadUrlFailed(url);
}

// Interception

bool Model::isInterceptedUrlAllowed(const std::string& name) const {
    return !name.empty() && (gameMode_ || isAmong(name, kInterceptedOutsideGames)) &&
           !ignoredInterceptors_.isIgnoredInterceptor(name);
}

bool Model::mayGo(const std::string& url) const {
    const std::string sso = urls().getVar("SSO");
    const std::string playerToken = urls().getVar("PLAYER_TOKEN");
    if (origins_.mayGo(url, {sso, playerToken})) return true;
    kivra::logError("web", "Kept a page from carrying the player's token to {}",
                    loggedOrigin(url, {sso, playerToken}));
    return false;
}

void Model::notePortalLogin(const std::string& url, Asker asker) {
    // A page that asks for more than anyone would loses what it asked for before.
    if (portalLoginAskers_.size() >= kRememberedPortalLogins) portalLoginAskers_.clear();
    portalLoginAskers_[url] = asker;
}

Model::Asker Model::noteAsker(const kivra::ui::WebView::Navigation& navigation) {
    // A redirect names the page that asked for the navigation that it goes on with, if that named one.
    if (navigation.redirect && navigation.referrer.empty()) return lastAsker_;
    const Asker asker = origins_.askerOf(navigation.referrer);
    if (!navigation.redirect) lastAsker_ = asker;
    return asker;
}

/// A page that the app loaded is its own, and so are the redirects that brought it there.
Model::Asker Model::askerOfPage(const std::string& url) const {
    if (const auto asked = portalLoginAskers_.find(url); asked != portalLoginAskers_.end())
        return asked->second;
    return UrlProcessor::matchUrls(url, getCurrentUrl()) ? pageAsker_ : Asker::Stranger;
}

void Model::interceptUrl(const std::string& name, const std::string& url, const Groups& groups, Asker asker) {
    if (name == kPortalLogin) onPortalLogin(name, url, groups, asker);
    if (name == kLogOut) goHome();
    if (name == kCasinoWebapiOpenLink) openLink(UrlParser::getArgument(url, "openurl"));
    notifyInterceptUrl(name, url);
}

void Model::onPortalLogin(const std::string& name, const std::string& url, const Groups& groups,
                          Asker asker) {
    hiddenForLogin_ = true;
    view_->setVisible(false);
    purge();
    view_->purge();

    const std::string returnUrl = returnUrlOf(url, groups);
    if (returnUrl.empty()) return;
    if (!getIsLogined()) return core_.publish<ReturnUrlReceived>(name, returnUrl);
    // A portal login that this page asks for in turn is asked for by whoever chose it.
    pageAsker_ = asker;
    loadUrl(origins_.maySessionGo(returnUrl, asker) ? withSession(returnUrl) : returnUrl);
}

void Model::openLink(const std::string& link) {
    if (!isWebUrl(link)) return;
    // A link that a page gives is never filled, wherever it leads.
    const common::StringMap properties{{"url", link}, {"isDirect", "1"}};
    core_.publish<core::LaunchApplicationRequest>(common::app_names::kWebPageWithBack, "", properties);
}

void Model::notifyInterceptUrl(const std::string& name, const std::string& url) {
    core_.publish<UrlCatched>(name, url, urls().getInterceptedPattern(name), gameMode_);
}

}  // namespace web_view
