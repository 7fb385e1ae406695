/*
 * Copies app and session data into the variables of the shared URL processor. Initialisation
 * subscribes to changes of that data and then runs a first update. Each update rebuilds the whole
 * table, writes only the entries that differ, and calls the processor's updateAll once at the end
 * if anything was written.
 */
#include "common/url/UrlsManager.h"

#include "common/model/CommonModel.h"
#include "common/text/Brands.h"
#include "common/url/UrlProcessor.h"
#include "contract/ICore.h"

namespace common {
namespace {

StringMap sessionVariables() {
    const auto& app = CommonModel::read<AppInfo>();
    const auto& session = CommonModel::read<SessionInfo>();
    const auto& extended = CommonModel::read<SessionInfoEx>();
    // Without a login the app's default currency applies, and both currency variables get the same
    // value.
    const std::string& currency = session.loggedIn ? session.currencyCode : app.defaultCurrency;
    return {
        {"SESSION_KEY", session.sessionKey},
        {"SSO", session.ssoToken},
        {"USERTOKEN", session.userToken},
        {"LANG_ISO2", app.language},
        {"LANG_CULT", app.languageCulture},
        {"CURR_ISO2", currency},
        {"CURRENCY", currency},
        {"COUNTRY", app.ipCountryCode},
        {"REG_COUNTRY", ""},
        {"GEO_COUNTRY", app.ipCountryCode},
        {"COUNTRY_GEO_IP", app.ipCountryCode},
        {"WORKFLOW", std::to_string(session.workflow)},
        {"DS_LOGINID", extended.dsLoginId},
        {"DS_JOSSO", extended.dsJosso},
        {"PROVIDER_ID", std::to_string(app.providerId)},
        {"LOGIN_NAME", session.accountName},
    };
}

}  // namespace

bool UrlsManager::init(core::ICore* core) {
    if (!core) return false;
    // The handler captures this, so the subscription is kept as a member and ends with the object.
    sessionChanges_ = core->subscribe<CommonDataEvent>([this](const CommonDataEvent& event) {
        if (event.id == kAppInfo || event.id == kSessionInfo || event.id == kSessionInfoEx) update();
    });
    updateVar("BRAND", Brands::getBrandName());
    update();
    return true;
}

bool UrlsManager::update() {
    bool changed = false;
    // The |= runs updateVar for every entry; a short-circuiting || would stop writing after the
    // first change.
    for (const auto& [name, value] : sessionVariables()) changed |= updateVar(name, value);
    if (changed) UrlProcessor::GetInstance()->updateAll();
    return changed;
}

bool UrlsManager::updateVar(const std::string& name, const std::string& value) {
    UrlProcessor& processor = *UrlProcessor::GetInstance();
    // A variable that is not set yet counts as changed, whatever its new value.
    if (processor.hasVar(name) && processor.getVar(name) == value) return false;
    processor.setVar(name, value);
    return true;
}

std::unique_ptr<IUrlsManager> createUrlsManager() {
    return std::make_unique<UrlsManager>();
}

}  // namespace common
