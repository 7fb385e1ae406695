/*
 * Keeps its own copies of the two server bindings, with the current player's data filled into
 * their URLs, and sends the poll and the report through them. setAppData has to come before either
 * call, since it stores the player and derives the bindings from that. Both calls turn the
 * network's kNoRequest into false.
 */
#include "regulation_service/NetworkLayer.h"

#include "common/model/BindingsInfo.h"
#include "common/model/CommonModel.h"
#include "common/model/SharedNames.h"
#include "common/url/UrlProcessor.h"
#include "network/NetworkLayer.h"
#include "regulation_service/Messages.h"

namespace regulation_service {
namespace {

constexpr int kNoRequest = common::INetworkLayer::kNoRequest;
constexpr char kReportBinding[] = "GAME_SERVER_FEATURE_STATUS";
constexpr char kPollBinding[] = "GAME_SERVER_CHECK_FEATURE_STATUS";

}  // namespace

bool NetworkLayer::init(core::ICore* core) {
    network_ = std::make_shared<common::NetworkLayer>();
    return network_->init(core);
}

void NetworkLayer::setAppData(const common::RegulationAppData& app) {
    app_ = app;
    updateBindings();
}

void NetworkLayer::reset() {
    network_->disconnect();
    // Empty data takes the same path as real data, so the old player's id and token leave the
    // shared URL variables as well as app_.
    setAppData({});
}

bool NetworkLayer::requestFeatureStatus(Callback<CheckFeatureStatusResponse> callback) {
    const CheckFeatureStatusRequest poll;
    return network_->request<CheckFeatureStatusResponse>(kPollBinding, poll, std::move(callback)) !=
           kNoRequest;
}

bool NetworkLayer::sendFeatureStatus(const std::vector<FeatureStatus>& choices,
                                     Callback<FeatureStatusResponse> callback) {
    if (choices.empty()) return false;
    FeatureStatusRequest report;
    for (const FeatureStatus& choice : choices) {
        FeatureActionObj entry;
        entry.setIsNull(false);
        entry.featureId = choice.featureId;
        entry.actionId = choice.actionId;
        report.push_back(entry);
    }
    // The headers name the player as setAppData last left it, so a report has to go out before
    // reset.
    report.addHeader(common::http_headers::kPlayerId + std::to_string(app_.playerId));
    report.addHeader(common::http_headers::kPlayerToken + app_.playerToken);
    return network_->request<FeatureStatusResponse>(kReportBinding, report, std::move(callback)) !=
           kNoRequest;
}

void NetworkLayer::updateBindings() {
    common::UrlProcessor& urls = *common::UrlProcessor::GetInstance();
    urls.setVar("GAME_TYPE_ID", std::to_string(app_.gameTypeId));
    urls.setVar("PLAYER_ID", std::to_string(app_.playerId));
    urls.setVar("PLAYER_TOKEN", app_.playerToken);
    urls.setVar("SKIN_CODE", app_.skinCode);
    // The variables are set first, because processUrl fills in the values that it finds at that
    // moment.
    updateBinding(kReportBinding);
    updateBinding(kPollBinding);
}

void NetworkLayer::updateBinding(const std::string& name) {
    const common::Binding* global = common::CommonModel::read<common::BindingsInfo>().bindings.find(name);
    if (!global) return;
    // A copy, because the shared binding has to keep its unfilled URL for the next player.
    common::Binding binding = *global;
    binding.url = common::UrlProcessor::GetInstance()->processUrl(global->url);
    network_->addBinding(binding);
}

}  // namespace regulation_service
