/*
 * Offers the table's sounds as one method each, which plays its file through the inherited player.
 * Callers reach the single instance through `audio()`.
 */
#pragma once

#include "contract/Singleton.h"
#include "slidergame_app/table/EffectPlayer.h"

namespace bj_app {

/// The sound effects of whichever blackjack game is running.
class BJAudioEngine : public slidergame_app::EffectPlayer, public Singleton<BJAudioEngine> {
public:
    BJAudioEngine();

    void buttonClick() { play(kButtonClick); }
    void removeChips() { play(kRemoveChips); }
    void addChip() { play(kAddChip); }
    void addCard() { play(kAddCard); }
    void removeCards() { play(kRemoveCards); }

private:
    // The constructor passes these same constants to `EffectPlayer`, so the names it is given and
    // the names played stay alike.
    static constexpr char kButtonClick[] = "button_click.mp3";
    static constexpr char kRemoveChips[] = "chips_pile.mp3";
    static constexpr char kAddChip[] = "one_chip.mp3";
    static constexpr char kAddCard[] = "one_card.mp3";
    static constexpr char kRemoveCards[] = "removing_cards.mp3";
};

inline BJAudioEngine& audio() {
    return *BJAudioEngine::GetInstance();
}

}  // namespace bj_app
