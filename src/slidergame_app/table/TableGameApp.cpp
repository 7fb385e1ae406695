/*
 * Ties a table game's model into the life of its app. Once useModel() has set the model, pausing
 * and ending the app reach it before the base class, so the seat is given up first. Until then
 * those calls go to the base class alone. The rest fills in the game's configuration, checks the
 * server's configuration answer and formats amounts.
 */
#include "slidergame_app/table/TableGameApp.h"

#include <rapidjson/document.h>

#include <set>

#include "common/money/CurrencyFormatterEx.h"
#include "common/url/Binding.h"
#include "network/thin_client/BindingNames.h"
#include "network/thin_client/GameNetwork.h"
#include "slidergame_app/table/TableModel.h"

namespace slidergame_app {
namespace {

constexpr int kProviderId = 2003;

/// Whether the bindings hold the ways to a seat at the table: a login, and a join in either mode.
bool leadToTheTable(const rapidjson::Value& bindings) {
    // Bindings that cannot be read are skipped, and a set makes repeated keys harmless. A login
    // with an anonymous join is enough; both joins without a login are not.
    std::set<std::string> keys;
    for (const rapidjson::Value& element : bindings.GetArray()) {
        if (common::Binding binding; binding.deserialize(element)) keys.insert(binding.key);
    }
    namespace names = thin_client::binding;
    const bool joins = keys.contains(names::kJoin) || keys.contains(names::kJoinAnonym);
    return keys.contains(names::kLogin) && joins;
}

}  // namespace

bool TableGameApp::initGameConfig() {
    if (!SliderGameApp::initGameConfig()) return false;
    SliderGameAppConfig& config = getGameConfig();
    config.setGameTypeId(getGameTypeId());
    config.setSkinCode(getSkinName());
    config.setProviderId(kProviderId);
    return true;
}

void TableGameApp::useModel(TableModel& model) {
    tableModel_ = &model;
    setSliderGameClient(&model);
    createHostClient();
}

bool TableGameApp::start() {
    // The network learns its base address before the base class starts; without a network this
    // step is skipped.
    if (auto* network = getGameNetwork()) network->init(getGameConfig().getGameBaseUrl());
    return SliderGameApp::start();
}

void TableGameApp::pause() {
    if (tableModel_) tableModel_->pause();
    SliderGameApp::pause();
}

bool TableGameApp::stop() {
    if (tableModel_) tableModel_->leave();
    return SliderGameApp::stop();
}

void TableGameApp::close(thin_client::CloseReason reason) {
    if (tableModel_) tableModel_->leave();
    SliderGameApp::close(reason);
}

void TableGameApp::onRegulationStatus(common::AppRegulationStatus status) {
    // Only an aborted regulation matters to the table; other statuses are passed over.
    if (tableModel_ && status == common::AppRegulationStatus::Aborted) tableModel_->onRegulationAborted();
}

const rapidjson::Value* TableGameApp::validatedGameLogic(thin_client::ConfigurationResponse& answer) const {
    common::ErrorState error;
    if (!validateResponse(answer, error)) {
        answer.setError(error);
        return nullptr;
    }
    // Taken, they would replace the endpoints that a retry still needs.
    if (!leadToTheTable(*answer.getConfig(getSliderGameConfig().getBindingConfigKey()))) {
        answer.setError(
            {common::ErrorType::Configuration, kMissingBindings, "ConfigurationError: missing Bindings"});
        return nullptr;
    }
    return answer.getConfigObject(getSliderGameConfig().getGameLogicKey());
}

std::string TableGameApp::moneyToString(Money amount, bool withSymbol) const {
    // With play money a wanted symbol is dropped: withSymbol true gives false || true, so the
    // plain format is used.
    const bool plain = !withSymbol || !getSliderGameConfig().isRealMoney();
    return common::CurrencyFormatterEx::GetInstance()->getFormattedString(amount, plain);
}

}  // namespace slidergame_app
