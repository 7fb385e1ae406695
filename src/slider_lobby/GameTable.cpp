/*
 * Holds the fixed table of games and answers lookups by id or by scene name. Results point into
 * the table or to string literals, so they stay valid as long as the program runs.
 */
#include "slider_lobby/GameTable.h"

#include <algorithm>

namespace slider_lobby {
namespace {

constexpr bool kWebPage = true;

// The order of the rows is the order of the bar. CoinFlip has no scene, so isGameScene() is true
// for it although the model will not put it on offer.
constexpr Game kGames[] = {
    {ESMItem::EuroRoulette, "EuroRoulette", "SceneEuroRoulette", "btn_slider_euro_roulette",
     "Resources/logo_sliderEuroRoulette.png"},
    {ESMItem::PerfectBlackjack, "PerfectBlackjack", "ScenePerfectBlackJack", "btn_slider_perfect_blackjack",
     "Resources/logo_sliderPerfectBlackjackPro.png"},
    {ESMItem::QuavaMadnessDeluxe, "QuavaMadnessDeluxe", "SceneQuavaMadnessDeluxe",
     "btn_slider_quava_madness_deluxe", "Resources/logo_sliderBlackjack.png", kWebPage},
    {ESMItem::Blackjack, "Blackjack", "SceneBj", "btn_slider_blackjack",
     "Resources/logo_sliderBlackjack.png"},
    {ESMItem::Roulette, "Roulette", "SceneRoulette", "btn_slider_roulette",
     "Resources/logo_sliderMiniRoulette.png"},
    {ESMItem::LiveRoulette, "LiveRoulette", "SceneLiveRoulette", "btn_slider_live_roulette",
     "Resources/logo_sliderBlackjack.png", kWebPage},
    {ESMItem::CoinFlip, "CoinFlip"},
};

}  // namespace

std::span<const Game> games() {
    return kGames;
}

const Game* findGame(ESMItem item) {
    const Game* game = std::ranges::find(kGames, item, &Game::item);
    return game == std::end(kGames) ? nullptr : game;
}

bool isGameScene(ESMItem item) {
    return findGame(item) != nullptr;
}

bool isWebPageScene(std::string_view scene) {
    // isWebPage is tested first because the scene may be null, as for CoinFlip, and a null pointer
    // must not be compared with a string_view.
    return std::ranges::any_of(kGames,
                               [scene](const Game& game) { return game.isWebPage && game.scene == scene; });
}

std::string_view getGameName(ESMItem item) {
    const Game* game = findGame(item);
    return game ? game->name : "";
}

}  // namespace slider_lobby
