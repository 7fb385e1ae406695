/*
 * Hands the shared effect player this table's sound files and the function that locates them.
 */
#include "bj_app/ui/BJAudioEngine.h"

#include "bj_app/BjApp.h"
#include "common/files/ResourceLoader.h"

namespace bj_app {
namespace {

std::string locateInRunningGame(const std::string& file) {
    const BjApp* app = BjApp::getApp();
    // The app is looked up on each call, so the path follows the game then running.
    return app && app->getResourceLoader() ? app->getResourceLoader()->get(file) : BJAudioEngine::kNoLoader;
}

}  // namespace

BJAudioEngine::BJAudioEngine()
    : EffectPlayer({kButtonClick, kRemoveChips, kAddChip, kAddCard, kRemoveCards}, locateInRunningGame) {}

}  // namespace bj_app
