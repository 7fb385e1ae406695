/*
 * Writes the game's info into the bar's text labels, each with a caption in the current language.
 * show() keeps a copy of the info, sets which labels the mode allows and then writes them all;
 * clear() takes the same path with blank info. findNodes() and then prepare() must come first, as
 * prepare() styles the labels and records the positions that shift() starts from.
 */
#include "slider_lobby/view/InfoLabels.h"

#include "common/money/CurrencyFormatterEx.h"
#include "common/nodes/NodeBinder.h"
#include "engine/events/EventDispatcher.h"
#include "engine/ui/Text.h"
#include "slider_lobby/LangManager.h"
#include "slider_lobby/view/Events.h"

namespace slider_lobby {
namespace {

constexpr char kFont[] = "RudoruDivor/fonts/RobotoCondensed-Regular.ttf";
constexpr float kDefaultFontSize = 24;
constexpr std::uint8_t kOpacity = 204;

/// In the order of InfoLabels::Label.
constexpr struct {
    const char* node;
    const char* key;
} kLabels[] = {
    {"label_total_bet", "SL_TOTAL_BET"},
    {"label_id", "SL_ID"},
    {"label_fun_balance", "SL_FUN_BALANCE"},
    {"label_user", "SL_USER"},
    {"label_bankroll", "SL_BANKROLL"},
    {"label_transaction", "SL_TRANSACTION"},
    {"label_aams", "SL_AAMS"},
    {"label_responsible_gaming", "SL_RESPONSIBLE_GAMING"},
};

}  // namespace

void InfoLabels::findNodes(common::NodeBinder& nodes) {
    // The enum value indexes both arrays, so a new label needs its row in kLabels at the same
    // place.
    for (size_t label = 0; label < LabelCount; ++label) nodes.bind(labels_[label], kLabels[label].node);
}

void InfoLabels::prepare() {
    for (kivra::ui::Text* label : labels_) {
        label->setFontName(kFont);
        label->setFontSize(kDefaultFontSize);
        label->setColor(kivra::kWhite);
        label->setOpacity(kOpacity);
    }
    labels_[ResponsibleGaming]->setTouchEnabled(true);
    labels_[ResponsibleGaming]->addClickEventListener(
        [] { kivra::events().dispatch(event::kResponsibleGaming); });
    // Total bet stands for the whole column of values: shift() gives its place to the other values
    // too.
    designedValuesX_ = labels_[TotalBet]->getPositionX();
    designedLinkX_ = labels_[ResponsibleGaming]->getPositionX();
    clear();
}

void InfoLabels::show(const GameInfoData& info) {
    info_ = info;
    showLabelsOfMode();
    write();
}

void InfoLabels::clear() {
    GameInfoData blank;
    // The mode is kept, so clearing does not swap the ID label for the fun balance or back.
    blank.setIsRealGameMode(info_.getIsRealGameMode());
    show(blank);
}

void InfoLabels::write() {
    // Play money never gets a currency sign, and a real game can ask to go without one.
    const bool withCurrency = info_.getIsRealGameMode() && !info_.getIgnoreCurrencySign();
    writeAmount(TotalBet, info_.getTotalBet(), withCurrency);
    writeAmount(Bankroll, info_.getBalance(), withCurrency);
    writeAmount(FunBalance, info_.getBalance(), false);
    writeId(Id, info_.getGameId());
    writeId(Transaction, info_.getPartnerSessionId());
    writeId(Aams, info_.getParticipationId());
    labels_[User]->setString(info_.getUserName().empty() ? "" : caption(User) + info_.getUserName());
    labels_[ResponsibleGaming]->setString(caption(ResponsibleGaming));
}

void InfoLabels::shift(float valuesBy, float linkBy) {
    // Moves the link as well, so its own position has to be set after the loop. Both shifts start
    // from the designed places, so repeated calls do not add up; values go left and the link goes
    // right.
    for (kivra::ui::Text* label : labels_) label->setPositionX(designedValuesX_ - valuesBy);
    labels_[ResponsibleGaming]->setPositionX(designedLinkX_ + linkBy);
}

std::string InfoLabels::caption(Label label) {
    float fontSize = 0;
    std::string text = LangManager::GetInstance()->getString(kLabels[label].key, fontSize);
    // Asking for a caption also sets the label's font size if the language gives one; 0 leaves the
    // size alone.
    if (fontSize > 0) labels_[label]->setFontSize(fontSize);
    return text;
}

void InfoLabels::writeAmount(Label label, std::int64_t amount, bool withCurrency) {
    const auto* money = common::CurrencyFormatterEx::GetInstance();
    // A negative amount stands for none and blanks the label, caption included. Zero is a real
    // amount and is shown.
    labels_[label]->setString(amount < 0 ? ""
                                         : caption(label) + money->getFormattedString(amount, !withCurrency));
}

void InfoLabels::writeId(Label label, const std::string& id) {
    labels_[label]->setString(caption(label) + id);
    // An empty ID hides its caption through opacity. Visibility is left to showLabelsOfMode(), so
    // a label is seen only if both agree.
    labels_[label]->setOpacity(id.empty() ? 0 : kOpacity);
}

void InfoLabels::showLabelsOfMode() {
    // The ID and the fun balance take turns: a real game shows the first, play for fun the second.
    labels_[Id]->setVisible(info_.getIsRealGameMode());
    labels_[FunBalance]->setVisible(!info_.getIsRealGameMode());
    labels_[User]->setVisible(false);
    labels_[Bankroll]->setVisible(false);
    labels_[ResponsibleGaming]->setVisible(info_.getEnableResponsibleGaming());
}

}  // namespace slider_lobby
