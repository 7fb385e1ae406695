#include "slidergame_app/table/TableGameApp.h"

#include "common/money/CurrencyFormatterEx.h"
#include "network/thin_client/GameNetwork.h"
#include "slidergame_app/table/TableModel.h"

namespace slidergame_app {
namespace {

constexpr int kProviderId = 2003;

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
    if (tableModel_ && status == common::AppRegulationStatus::Aborted) tableModel_->onRegulationAborted();
}

const rapidjson::Value* TableGameApp::validatedGameLogic(thin_client::ConfigurationResponse& answer) const {
    common::ErrorState error;
    if (validateResponse(answer, error))
        return answer.getConfigObject(getSliderGameConfig().getGameLogicKey());
    answer.setError(error);
    return nullptr;
}

std::string TableGameApp::moneyToString(Money amount, bool withSymbol) const {
    const bool plain = !withSymbol || !getSliderGameConfig().isRealMoney();
    return common::CurrencyFormatterEx::GetInstance()->getFormattedString(amount, plain);
}

}  // namespace slidergame_app
