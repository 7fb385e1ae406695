/*
 * Gives each roulette sound a method of its own on one shared player, reached through audio(), so
 * that callers never handle file names.
 */
#pragma once

#include "contract/Singleton.h"
#include "slidergame_app/table/EffectPlayer.h"

namespace roulette_app {

/// The sound effects of both roulettes.
class RouletteAudioEngine : public slidergame_app::EffectPlayer, public Singleton<RouletteAudioEngine> {
public:
    RouletteAudioEngine();

    void buttonClick() { play(kButtonClick); }
    void selectStake() { play(kSelectStake); }
    void addChip() { play(kAddChip); }
    void spinWheel() { play(kSpinWheel); }

private:
    // These names go both to the base constructor and to play(), so a new effect has to be added
    // to the constructor's list too.
    static constexpr char kButtonClick[] = "button_click.mp3";
    static constexpr char kSelectStake[] = "chipOnFelt.mp3";
    static constexpr char kAddChip[] = "one_chip.mp3";
    static constexpr char kSpinWheel[] = "RouletteSpinSingle.mp3";
};

inline RouletteAudioEngine& audio() {
    return *RouletteAudioEngine::GetInstance();
}

}  // namespace roulette_app
