/*
 * Plays one prank per call on a Visit, drawn by weight from a table, then lets a pause pass and
 * brings the ledger up to date. Some pranks read the controls in reach and tap or press among
 * them; others send messages as the betting app would, interrupt the host, or set up a fault in an
 * answer of the test server. Those faults go through spoil(), which draws a way at random and
 * hands it the endpoint. What must outlast a prank is kept in the visit: the account, currency and
 * token, and the flag that an answer may be late.
 */
#include "tests/whole/Mischief.h"

#include <fmt/core.h>

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "tests/whole/RegulationMischief.h"

namespace whole {
namespace {

constexpr double kFrame = 1.0 / 60;
constexpr int kWebGames[] = {80192, 80346};

// The player

/// Mostly on what moves the round on, for that is where the money is.
const Control* someControl(Visit& visit, const std::vector<Control>& controls) {
    // Holds pointers into the caller's vector, so the control that is returned lives no longer
    // than that vector.
    std::vector<const Control*> choices;
    for (const Control& control : controls) {
        const bool isAside = control.role == Role::Bar || control.role == Role::Chips;
        // A control is entered as many times as it weighs, and the even pick below then favours
        // the heavy ones. With one dialog button and one game on the bar there are 21 entries, and
        // the dialog is picked 20 times in 21.
        choices.insert(choices.end(), isAside ? 1 : control.role == Role::Dialog ? 20 : 8, &control);
    }
    return choices.empty() ? nullptr : visit.dice.pick(choices);
}

void tapControls(Visit& visit, int times) {
    // Read once for all the taps: the second and third are picked from the screen as it was before
    // the first, even if that one has changed it.
    const std::vector<Control> controls = visit.reach();
    for (int tap = 0; tap < times; ++tap) {
        if (const Control* control = someControl(visit, controls)) visit.tap(*control, controls);
    }
}

void holdControl(Visit& visit) {
    const std::vector<Control> controls = visit.reach();
    // No lift follows, unlike in tapAnywhere(), so the touch is left for a later prank to end.
    if (const Control* control = someControl(visit, controls)) visit.press(control->box.middle(), controls);
}

void tapAnywhere(Visit& visit) {
    visit.press(visit.screenSize().at({visit.dice.share(), visit.dice.share()}), visit.reach());
    visit.lift();
}

void tapBar(Visit& visit) {
    const std::vector<Control> controls = visit.reach();
    const std::vector<Control> games = only(Role::Bar, controls);
    // The pick is among the bar's games, but tap() is still given all the controls in reach.
    if (!games.empty()) visit.tap(visit.dice.pick(games), controls);
}

// The betting app

void initAgain(Visit& visit) {
    test::InitMessage message = visit.someInit();
    // With no table on screen the message keeps the game that someInit() gave it.
    if (const Table* table = tableOn(visit.look())) message.game = table->game;
    visit.init(message);
}

void initWebGame(Visit& visit) {
    test::InitMessage message = visit.someInit();
    message.game = visit.dice.pick(kWebGames);
    // The offered games must be those of an init for the new game, not those that came with the
    // game just replaced.
    message.offeredGames = visit.host.initMessage(message.game).offeredGames;
    visit.init(message);
}

/// Another player on the same device, perhaps in a currency that the configuration gives no symbol.
void changePlayer(Visit& visit) {
    constexpr std::pair<const char*, const char*> kPlayers[] = {
        {"player", "EUR"}, {"visitor", "GBP"}, {"guest", "NZD"}};
    // Account and currency change together, so that they stay a pair from the table. The pick may
    // fall on the player who is already there.
    std::tie(visit.account, visit.currency) = visit.dice.pick(kPlayers);
}

void renewToken(Visit& visit) {
    // The token, and perhaps the player, are replaced before someInit() is called, so that they
    // are in place when the message is made. One of a thousand tokens may come up again.
    visit.sso = fmt::format("sso{}", visit.dice.below(1000));
    if (visit.dice.oneIn(2)) changePlayer(visit);
    visit.init(visit.someInit());
}

void dismiss(Visit& visit, const char* command) {
    // Ends a touch that an earlier holdControl() may have left down.
    visit.lift();
    // The string_view makes this a comparison of the text; two plain char pointers would be
    // compared by address.
    if (command == std::string_view("logout")) {
        logOut(visit);
    } else {
        // Doubled braces are fmt's escape for single ones: "reset" goes out as
        // {"MsgID":"1","GameState":{"State":"reset"}}.
        visit.host.send(fmt::format(R"({{"MsgID":"1","GameState":{{"State":"{}"}}}})", command));
    }
    visit.wait(4 * kFrame);
    // The ledger takes in what has happened up to now before allowNothing() changes what it
    // allows; the other way round, traffic from before the command would be held to the stricter
    // rule.
    visit.updateLedger();
    visit.ledger.allowNothing();
    visit.heard.needsInit = true;
    if (visit.dice.oneIn(2)) changePlayer(visit);
    // Half the time no init follows here, and the visit goes on with needsInit set.
    if (visit.dice.oneIn(2)) visit.init(visit.someInit());
}

// The phone

void goToBackground(Visit& visit) {
    visit.host.background();
    // Held answers are let go while the app is in the background, before it returns.
    visit.host.server().releaseLateAnswers();
    visit.wait(0.1);
    visit.host.foreground();
}

void loseConnection(Visit& visit) {
    visit.host.online(false);
    visit.wait(0.5);
    visit.host.online(true);
}

void die(Visit& visit) {
    visit.host.kill();
    visit.restart();
}

void pressBack(Visit& visit) {
    visit.host.back();
    visit.wait(kFrame);
    visit.restart();
}

// The server

void delay(Visit& visit, const std::string& endpoint) {
    visit.host.server().answerNextLate(endpoint);
    // makeMischief() reads this flag to keep its pauses short.
    visit.mayBeLate = true;
}

void cutOff(Visit& visit, const std::string& endpoint) {
    visit.host.server().cutOffNext(endpoint);
}

void garble(Visit& visit, const std::string& endpoint) {
    visit.host.server().answerNextWithGarbage(endpoint);
}

void refuse(Visit& visit, const std::string& endpoint) {
    constexpr int kErrors[] = {1, 2, 7, 8, 15, 17, 32, 38, 39, 66, 70, 73};
    visit.host.server().answerNextWithError(endpoint, visit.dice.pick(kErrors), "Refused.");
}

void failTransfers(Visit& visit, const std::string& endpoint) {
    constexpr int kAllTransfers = 6;
    if (visit.dice.oneIn(4)) return visit.host.server().answerNextWithStatus(endpoint, 404);
    // Taken with the line above, a quarter of the calls give a 404, half a single 503, and a
    // quarter six 503s.
    visit.host.server().answerNextWithStatus(endpoint, 503, visit.dice.oneIn(3) ? kAllTransfers : 1);
}

// As a gateway between would, once the server has carried the request out.
void failAfterwards(Visit& visit, const std::string& endpoint) {
    constexpr int kAllTransfers = 6;
    constexpr int kStatuses[] = {500, 502, 503, 504, 307};
    visit.host.server().failNextAfterwards(endpoint, visit.dice.pick(kStatuses),
                                           visit.dice.oneIn(3) ? kAllTransfers : 1);
}

void dropAfterwards(Visit& visit, const std::string& endpoint) {
    visit.host.server().dropNextAfterwards(endpoint);
}

/// Changes a member of an answer that parses: removes it, gives it another type or a value out of range.
void alter(Visit& visit, const std::string& endpoint) {
    struct Member {
        const char* path;
        /// A value out of range, besides the changes of type; none when empty.
        std::vector<const char*> values;
    };
    // The values are JSON text, so 7 is a number, while a string needs quotes of its own inside
    // the literal, as in alterState().
    static const std::map<std::string, std::vector<Member>> kMembers = {
        {"configurations", {{"0", {}}, {"1/C", {}}, {"*/C", {"{}"}}}},
        {"login", {{"PlayerId", {"0"}}, {"PlayerToken", {"7"}}}},
        {"join",
         {{"Balance", {"-1"}},
          {"Limits", {}},
          {"Limits/MinBet", {"0", "-1", "60000"}},
          {"Limits/MaxBet", {"0", "-1", "1"}},
          {"Limits/BetsArray", {"[0]"}},
          {"Limits/BetsArray/*", {"0", "-5"}}}},
        {"leave", {{"Balance", {"-1"}}}},
        {"message", {{"Balance", {"-1"}}}},
    };
    const auto found = kMembers.find(endpoint);
    // The two regulation endpoints that spoilSomeAnswer() may pick have no entry here and get
    // garbage instead.
    if (found == kMembers.end()) return garble(visit, endpoint);
    const Member& member = visit.dice.pick(found->second);
    // A listed value is used one time in three, otherwise a general change; a member without
    // values always gets the latter.
    if (!member.values.empty() && visit.dice.oneIn(3)) {
        return visit.host.server().alterNext(endpoint, member.path, visit.dice.pick(member.values));
    }
    visit.host.server().alterNext(endpoint, member.path, visit.dice.pick(test::TableServer::kChanges));
}

/// Changes a member of the game's state in an answer: a card, a payout, a stake, a hand, the number. Which
/// table's state it is does not matter: a path that names nothing in the answer leaves it as it was.
void alterState(Visit& visit, const std::string& endpoint) {
    struct Member {
        const char* path;
        std::vector<const char*> values;
    };
    static const std::vector<Member> kMembers = {
        {"Slots/0/Hands/0/HandCards/0", {R"("ZZ")", "7", R"("X")"}},
        {"Slots/0/Hands/*/HandCards/1", {R"("ZZ")", R"("XX")"}},
        {"Slots/0/Hands/0/HandPayout", {"-5", "1000000000000"}},
        {"Slots/0/Hands/*/HandStake", {"-500"}},
        {"Slots/0/Hands/0/HandStatus", {"42", "-1"}},
        {"Slots/0/Hands/0/SideStakes/*/Payout", {"-1"}},
        {"Slots/0/Hands", {}},
        {"Slots", {}},
        {"Dealer/HandCards/0", {R"("??")"}},
        {"Dealer/CardsSum", {"-9"}},
        {"Sector", {"37", "-1", "99"}},
        {"RoundWin", {"-100", "1000000000000"}},
        {"RoundBet", {"-100"}},
        {"Bets/0/WinAmount", {"-1"}},
        {"Bets/0/Value", {"-100"}},
        {"Bets/0/Name", {"7"}},
    };
    const bool isJoin = endpoint == "join";
    if (!isJoin && endpoint != "message") return alter(visit, endpoint);
    const Member& member = visit.dice.pick(kMembers);
    // A card table's state stands in "GameState" within the game's part; a wheel's, in the part itself.
    const std::string within = isJoin ? "GameState/DisconnectionData/"
                               : std::string_view(member.path).starts_with("Slots") ||
                                       std::string_view(member.path).starts_with("Dealer")
                                   ? "GameResponce/GameState/"
                                   : "GameResponce/";
    // For a message, "Slots/0/Hands" becomes "GameResponce/GameState/Slots/0/Hands" and "Sector"
    // becomes "GameResponce/Sector"; for a join, both go under "GameState/DisconnectionData/".
    const std::string path = within + member.path;
    // The odds are the reverse of those in alter(): two times in three a listed value is used.
    if (!member.values.empty() && !visit.dice.oneIn(3)) {
        return visit.host.server().alterNext(endpoint, path, visit.dice.pick(member.values));
    }
    visit.host.server().alterNext(endpoint, path, visit.dice.pick(test::TableServer::kChanges));
}

void answerTwice(Visit& visit, const std::string& endpoint) {
    visit.host.server().answerNextTwice(endpoint, 1 + visit.dice.below(3));
}

void spoil(Visit& visit, const std::string& endpoint) {
    // Repeats are weights: of the 22 entries three are cutOff, so it comes up 3 times in 22, and
    // delay once.
    constexpr void (*kWays[])(Visit&, const std::string&) = {
        delay,          cutOff,         cutOff,         cutOff,        garble,         refuse,
        refuse,         refuse,         failTransfers,  failTransfers, failAfterwards, failAfterwards,
        failAfterwards, dropAfterwards, dropAfterwards, alter,         alter,          alter,
        answerTwice,    alterState,     alterState,     alterState};
    visit.dice.pick(kWays)(visit, endpoint);
}

void spoilSomeAnswer(Visit& visit) {
    constexpr const char* kEndpoints[] = {
        "configurations", "login",   "join",    "join",          "leave",
        "message",        "message", "message", "featureStatus", "checkFeatureStatus"};
    spoil(visit, visit.dice.pick(kEndpoints));
}

/// Left to chance, few faults would meet a stake or a turn.
void playIntoFault(Visit& visit) {
    const std::vector<Control> controls = visit.reach();
    // The moves are sifted from a copy, because tap() below needs the full list.
    std::vector<Control> moves = controls;
    std::erase_if(moves, [](const Control& control) { return control.move == Move::None; });
    if (moves.empty()) return;
    // The fault is set up before the tap that is to meet it, and after the return above, so that
    // none is left behind when there is no move to make.
    spoil(visit, "message");
    visit.tap(visit.dice.pick(moves), controls);
}

void regulate(Visit& visit) {
    const std::string timeCheck = R"({"FeatureId":1,"FeatureMessage":"An hour has passed.","Actions":[
        {"Id":1,"Text":"Go on"},{"Id":2,"Text":"Stop"},{"Id":3,"Text":"History<https://casino.test/>"}]})";
    const std::string notice =
        R"({"FeatureId":2,"FeatureMessage":"You are near your limit.","Actions":[{"Id":1,"Text":"OK"}]})";
    // The third choice puts both records into one list, the notice first.
    const std::string records[] = {timeCheck, notice, notice + "," + timeCheck};
    visit.host.server().startRegulation("[" + visit.dice.pick(records) + "]");
    // The update names feature 1 even when the notice alone, feature 2, was picked.
    if (visit.dice.oneIn(4)) visit.host.server().updateRegulation(R"([{"FeatureId":1,"ActionId":1}])");
}

// The name goes into the journal, and the weight counts relative to the sum of all weights.
struct Prank {
    const char* name;
    int weight;
    void (*play)(Visit&);
};

// The weights add up to 1927, so "killed" comes up about 3 times in 1927. A new entry makes the
// others rarer, but nothing else needs adjusting.
constexpr Prank kPranks[] = {
    {"taps a control", 800, [](Visit& visit) { tapControls(visit, 1); }},
    {"taps three in one frame", 150, [](Visit& visit) { tapControls(visit, 3); }},
    {"holds a control", 80, holdControl},
    {"lets go", 40, [](Visit& visit) { visit.lift(); }},
    {"taps anywhere", 200, tapAnywhere},
    {"taps a game on the bar", 80, tapBar},
    {"init", 30, [](Visit& visit) { visit.init(visit.someInit()); }},
    {"init for the same game", 50, initAgain},
    {"init with a new token", 16, renewToken},
    {"init for a web game", 1, initWebGame},
    {"logout", 20, [](Visit& visit) { dismiss(visit, "logout"); }},
    {"reset", 10, [](Visit& visit) { dismiss(visit, "reset"); }},
    {"background", 30, goToBackground},
    {"off line", 10, loseConnection},
    {"killed", 3, die},
    {"back key", 1, pressBack},
    {"plays into a fault", 120, playIntoFault},
    {"server: spoils an answer", 160, spoilSomeAnswer},
    {"server: releases", 40, [](Visit& visit) { visit.host.server().releaseLateAnswers(); }},
    {"server: sessions expire", 16, [](Visit& visit) { visit.host.server().expireSessions(); }},
    {"server: regulation", 40, regulate},
    {"server: odd regulation", 20, regulateOddly},
    {"logout at the answer", 10, logOutAtTheAnswer},
};

const Prank& somePrank(Dice& dice) {
    int total = 0;
    for (const Prank& prank : kPranks) total += prank.weight;
    const Prank* prank = kPranks;
    // Walks the table, taking off weights until the lot falls within one. A lot of 1000 leaves 200
    // after the first prank and 50 after the second, which is below 80, so the third is played. As
    // the lot is below the total, the walk stops before the end of the table.
    for (int lot = dice.below(total); lot >= prank->weight; ++prank) lot -= prank->weight;
    return *prank;
}

}  // namespace

void makeMischief(Visit& visit) {
    constexpr double kPauses[] = {kFrame, kFrame, 2 * kFrame, 3 * kFrame, 0.1, 0.2, 0.4, 0.7, 1.2, 2.1, 4.5};
    const Prank& prank = somePrank(visit.dice);
    // Noted before the prank is played, so that the journal already names it if something goes
    // wrong during it.
    visit.journal.note(prank.name);
    visit.journal.count(prank.name);
    prank.play(visit);
    // While an answer is held back, game time keeps to the wall clock, so a long pause is dear.
    const bool isHurried = visit.mayBeLate && !visit.dice.oneIn(8);
    // A hurried pause lasts four frames, about 0.07 s, where the list goes up to 4.5 s; one time
    // in eight the full choice stands even with a late answer.
    visit.wait(isHurried ? 4 * kFrame : visit.dice.pick(kPauses));
    // Comes after the pause, so that the ledger also takes in what the prank set going meanwhile.
    visit.updateLedger();
}

}  // namespace whole
