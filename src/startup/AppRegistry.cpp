/*
 * Builds the table that links each app's name to its folder and to the function that creates it.
 * The startup hook passes it to the application object, which hands it to the core at launch.
 */
#include "startup/AppRegistry.h"

#include "bj_app/BjApp.h"
#include "euro_roulette_app/EuroRouletteApp.h"
#include "perfect_blackjack_app/PerfectBackjackApp.h"
#include "regulation_service/RegulationServiceApp.h"
#include "roulette_app/RouletteApp.h"
#include "slider_lobby/SliderLobbyApp.h"
#include "sliderwebgame/App.h"
#include "sportService/SportServiceApp.h"
#include "ui_factory_app/UIFactoryApp.h"
#include "web_view/App.h"

namespace startup {

core::AppRegistry appRegistry() {
    // The name is what tells entries apart, as folders and factories are shared: the two entries
    // made by web_view::createApp, for example, both use the folder "WebView". A new app needs its
    // header included above and a row here.
    return {
        // name, folder, factory
        {"RegulationService", "System", &regulation_service::createApp},
        {"SportService", "System", &sport_service::createApp},
        {"UIFactory", "System", &ui_factory_app::createApp},
        {"SliderLobby", "SliderLobby", &slider_lobby::createApp},
        {"Bj", "Bj", &bj_app::createApp},
        {"PerfectBlackjack", "PerfectBlackjack", &perfect_blackjack_app::createApp},
        {"Roulette", "Roulette", &roulette_app::createApp},
        {"EuroRoulette", "EuroRoulette", &euro_roulette_app::createApp},
        {"SliderWebViewLiveVantorRoulette", "WebView", &web_view::createApp},
        {"LiveVantorRoulette", "WebView", &sliderwebgame::createApp},
        {"SliderWebViewQuavaMadnessDeluxe", "WebView", &web_view::createApp},
        {"QuavaMednessDeluxe", "WebView", &sliderwebgame::createApp},
    };
}

}  // namespace startup
