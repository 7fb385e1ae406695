/*
 * Keeps the game on screen in line with the host's commands, the player's taps and the scene that
 * is really running. Host calls and taps both end in runScene(), which alone changes currentGame_;
 * messages from the games set the round state, the info and the language. Results go out through
 * the presenter, so setPresenter() must come before them, and setSportProvider() before a command
 * from the host.
 */
#include "slider_lobby/Model.h"

#include <fmt/core.h>

#include "slider_lobby/GameTable.h"
#include "slider_lobby/LangManager.h"
#include "sportService/client/ISportProvider.h"

namespace slider_lobby {

using sport_service::SportErrorType;

Model::Model(core::ICore& core) : core_(core) {
    loadLanguage();
}

void Model::run() {
    // A second run() without a pause() between would otherwise subscribe twice and handle each
    // message twice.
    if (!gameMessages_.empty()) return;
    gameMessages_.add(core_, this, &Model::onGameInfo);
    gameMessages_.add(core_, this, &Model::onGameAppParams);
    gameMessages_.add(core_, this, &Model::onSceneChanged);
}

void Model::resume() {
    run();
    presenter_->setScoreboardHeight(scoreHeight_);
    presenter_->activateItem(currentGame_);
}

void Model::activateItem(ESMItem item) {
    if (!canSwitchGame()) return;
    runScene(item);
    presenter_->activateItem(item);
}

void Model::viewParamsChanged(ViewParams params) {
    params.setScoreHeight(scoreHeight_);
    core_.publish(std::move(params));
}

bool Model::canSwitchGame() const {
    // The round state counts only while a known game is current. On the loading scene, with
    // currentGame_ at None, a leftover RoundInProgress holds nobody.
    return gameAppState_ != EGameAppState::RoundInProgress || !isGameScene(currentGame_);
}

void Model::onAppInfo(const sport_service::AppInfo& info) {
    initGames(info.getRudoruDivor());
    update();
}

void Model::onScoreBoardInfo(const sport_service::SportScore& score) {
    scoreHeight_ = score.getShow() ? score.getHeight() : 0;
    presenter_->setScoreboardHeight(scoreHeight_);
}

void Model::onCommandInit(int gameTypeId) {
    auto target = static_cast<ESMItem>(gameTypeId);
    if (!scenes_.contains(target)) {
        refuseUnsupported(gameTypeId);
        target = ESMItem::None;
    }
    // An unsupported id during a round meets both refusals: the target is None by now, which
    // differs from the running game, so the host gets two errors and the game stays.
    if (target != currentGame_ && !canSwitchGame()) {
        refuseToLeaveRound(target);
        target = currentGame_;
    }
    // Runs after a refusal too, so onInitialized() follows the errors. When the target is the
    // current game and was not left, runScene() does nothing.
    deferred_.push_back([this, target] {
        runScene(target);
        host_->onInitialized();
    });
}

// Replaces the whole offer. Ids that are unknown or have no scene are skipped: EuroRoulette with
// CoinFlip leaves one entry and gives false. A repeated id adds nothing.
bool Model::initGames(const std::vector<int>& offered) {
    scenes_.clear();
    bool allTaken = !offered.empty();
    for (int id : offered) {
        const Game* game = findGame(static_cast<ESMItem>(id));
        if (game && game->scene) {
            scenes_.emplace(game->item, game->scene);
        } else {
            allTaken = false;
        }
    }
    return allTaken;
}

std::string Model::getSceneName(ESMItem item) const {
    const auto found = scenes_.find(item);
    return found == scenes_.end() ? kLoadingScene : found->second;
}

void Model::refuseUnsupported(int gameTypeId) {
    host_->onInitError(SportErrorType::ValidationFailed,
                       fmt::format("Unsupported game type id: {}", gameTypeId), sport_service::kNoGameType);
}

// The round goes on where it stands: nothing was restored, so the game is asked for no notice.
void Model::refuseToLeaveRound(ESMItem target) {
    host_->onInitError(SportErrorType::RoundUnfinished,
                       fmt::format("Init command failed because of unfinished previous session in {}",
                                   getGameName(currentGame_)),
                       static_cast<int>(target));
}

void Model::runScene(ESMItem item) {
    if (item == currentGame_ && !gameWasLeft_) return;
    const std::string scene = getSceneName(item);
    // If the scene does not start, the current game and its info stay as they were.
    if (!core_.runScene(scene)) return;
    currentGame_ = item;
    presenter_->onSceneChanged(scene);
    // Otherwise update() could send the last game's info to the bar of the new one.
    info_ = {};
}

void Model::onSceneChanged(const core::ActiveSceneChanged& change) {
    // This is what lets runScene() start the current game again after it was left. The flag falls
    // once the expected scene is active.
    gameWasLeft_ = change.sceneName != getSceneName(currentGame_);
    if (gameWasLeft_) presenter_->activateItem(ESMItem::None);
}

void Model::onGameInfo(const GameInfoData& info) {
    if (static_cast<ESMItem>(info.getGameTypeId()) != currentGame_) return;
    // Stored before the language check because loadLanguage() reads the language from info_.
    info_ = info;
    // Compared with the loaded texts and not with the last info, which a change of scene sets back to
    // English.
    const bool isNewLanguage = info.getLanguage() != LangManager::GetInstance()->getLanguage();
    if (isNewLanguage && loadLanguage()) presenter_->onLanguageChanged();
    presenter_->updateInfoData(info_);
}

bool Model::loadLanguage() {
    const std::string folder = fmt::format("RudoruDivor/{}/Localization/", core_.getDescriptor().name);
    return LangManager::GetInstance()->loadLanguage(folder, info_.getLanguage());
}

void Model::update() {
    // The presenter's update() clears the labels, so the info has to follow it.
    presenter_->update();
    presenter_->updateInfoData(info_);
}

}  // namespace slider_lobby
