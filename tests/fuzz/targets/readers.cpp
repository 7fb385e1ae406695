// Every reader of a message or a file by itself, which is far faster than a Session. An input is one
// text, and each reader gets it.

#include <limits>

#include "bj_app/game/Hands.h"
#include "bj_app/protocol/Messages.h"
#include "common/language/LanguageFile.h"
#include "common/money/CurrencyFormatterEx.h"
#include "core/config/CoreConfigReader.h"
#include "network/thin_client/protocol/Login.h"
#include "regulation_service/Messages.h"
#include "roulette_app/protocol/Messages.h"
#include "sportService/SportConnector.h"
#include "tests/fuzz/support/Operator.h"
#include "tests/support/Stage.h"

namespace fuzz {
namespace {

// The result of deserialize() is dropped on purpose of the checks: a response that was only partly
// read, or not at all, goes on to the callers like a good one.
template <class Response>
Response read(const std::string& text) {
    Response response;
    response.deserialize(text);
    return response;
}

void readBlackjack(const std::string& text) {
    using namespace bj_app;
    // The vector holds copies, so both states outlive the temporary responses they are taken from.
    for (const GameState& state : std::vector{read<DealResponse>(text).getGameState(),
                                              read<JoinResponse>(text).getDisconnectionData()}) {
        // std::ssize is signed, so a negative index passes. With no hands at all, only a negative
        // index does.
        require(getCurrentHandIndex(state) < std::ssize(state.hands()));
        require(makeHandsForModel(state, true).size() == state.hands().size());
        makeDealerHandForModel(state.dealer);
    }
    GameLogic().deserialize(parse(text));
}

void readRoulette(const std::string& text) {
    using namespace roulette_app;
    calcTotalBet(read<StartRoundResponse>(text).getGameState().getSpinResult().getStakes());
    read<JoinResponse>(text);
    GameLogic rules;
    rules.deserialize(parse(text));
    // Asks for the sector numbered by the count itself, an edge value that the rules just read may
    // not cover.
    rules.getBetsConfig().getColours().getSectorType(rules.getBetsConfig().countSectors());
}

void readFiles(const std::string& text) {
    core::CoreConfiguration configuration;
    core::CoreConfigReader::read(text, configuration);
    common::parseLanguageFile(text);

    common::CurrencyFormatterEx money;
    money.init(text);
    money.setLocale("en_US");
    // The lowest 64-bit value has no positive counterpart, so a formatter that simply negated it
    // would overflow.
    money.getFormattedString("EUR", std::numeric_limits<std::int64_t>::min(), false);
}

}  // namespace

void run(std::string_view input) {
    const json::Document document = parse(input);
    // An object is turned into text by the Operator; other input, JSON or not, reaches the readers
    // byte for byte.
    const std::string text = document.IsObject() ? Operator::wireText(document) : std::string(input);
    readBlackjack(text);
    readRoulette(text);
    read<thin_client::LoginResponse>(text);
    regulation_service::CheckFeatureStatusResponse().deserialize(text);
    readFiles(text);
    sport_service::SportConnector::GetInstance()->messageFromSport(text);
    // Runs frames before the input ends, so that work the connector left for a later frame happens
    // within this input.
    stage().runFrames();
}

}  // namespace fuzz
