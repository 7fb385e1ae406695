/*
 * Registers the roulette's effects with the player and resolves their files through the current
 * app's loader.
 */
#include "roulette_app/RouletteAudioEngine.h"

#include "common/files/ResourceLoader.h"
#include "roulette_app/RouletteApp.h"

namespace roulette_app {
namespace {

// The app is looked up on each call, so no pointer to a closed roulette is kept.
std::string findInRunningGame(const std::string& file) {
    const RouletteApp* app = RouletteApp::getApp();
    return app && app->getLoader() ? app->getLoader()->get(file) : RouletteAudioEngine::kNoLoader;
}

}  // namespace

RouletteAudioEngine::RouletteAudioEngine()
    : EffectPlayer({kButtonClick, kSelectStake, kAddChip, kSpinWheel}, findInRunningGame) {}

}  // namespace roulette_app
