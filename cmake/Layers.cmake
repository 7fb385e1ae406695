# The layers, top to bottom. A folder includes only from the lines below its own.
set(SLIDER_LAYERS
    "startup"
    "perfect_blackjack_app euro_roulette_app"
    "bj_app roulette_app sliderwebgame"
    "slidergame_app slider_lobby"
    "core sportService regulation_service ui_factory_app web_view"
    "network AssetsManager"
    "common"
    "contract"
    "engine")
