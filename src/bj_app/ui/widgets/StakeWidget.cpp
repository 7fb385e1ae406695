/*
 * Shows how a round ended, read from the model, and offers two buttons that bet again through the
 * view controller. A call to show() fills the texts before the panel starts to grow, and a
 * language change refills them while it is open. The number of hands picks the layout: one hand
 * uses a status label and a prize, while more than one uses the split node with its two lines.
 * init() has to succeed first, because the status labels, the prize and the split node are used
 * without a null check.
 */
#include "bj_app/ui/widgets/StakeWidget.h"

#include "bj_app/AppModelImpl.h"
#include "bj_app/Helpers.h"
#include "bj_app/ui/Style.h"
#include "bj_app/ui/ViewControllerImpl.h"

namespace bj_app {
namespace {

constexpr float kButtonFontSize = 35;
constexpr float kStatusFontSize = 33;
constexpr float kPrizeFontSize = 30;
constexpr float kSplitFontSize = 25;

/// Null for a status that is no result.
const char* resultKey(HandStatusType status, Money payout) {
    switch (status) {
        case HandStatusType::Win:
        case HandStatusType::OtherWin: return "SL_BJ_WIN";
        // A lost hand can still come with money, from side stakes for instance: a payout of 5
        // picks the first text, a payout of 0 the second.
        case HandStatusType::Lost: return payout > 0 ? "SL_BJ_LOST_0" : "SL_BJ_LOST_1";
        case HandStatusType::Push: return "SL_BJ_PUSH";
        case HandStatusType::Blackjack: return "SL_BJ_BLACKJACK";
        case HandStatusType::Charlie: return "SL_BJ_CHARLIE";
        default: return nullptr;
    }
}

}  // namespace

bool StakeWidget::init() {
    if (!loadPanel("StakeWidget")) return false;
    statusUp_ = bindText("label_status_up");
    statusCenter_ = bindText("label_status_center");
    prize_ = bindText("label_prize", getWinColor());
    split_ = scene().findDescendant("split");
    splitPayout_ = bindText("payout", getWinColor());
    leftLine_ = bindText("left_line");
    rightLine_ = bindText("right_line");
    // The split payout and the two lines are left out of this test, so their absence does not fail
    // the widget.
    return statusUp_ && statusCenter_ && prize_ && common::verify(split_) &&
           addButton("btn_2xbet", {"SL_BJ_DOUBLE_REBET", kButtonFontSize}, [this] { doubleRebet(); }) &&
           addButton("btn_rebet", {"SL_BJ_REBET", kButtonFontSize}, [this] { rebet(); });
}

void StakeWidget::show() {
    // This has to come before the pop-up, which marks the widget as open. Showing an open widget
    // again leaves its texts as they are.
    if (!isOpen()) setResults();
    popUpHoldingQueue();
}

void StakeWidget::languageChanged() {
    PopUpWidget::languageChanged();
    // A closed widget can skip this, since show() writes the results anew when it opens.
    if (isOpen()) setResults();
}

void StakeWidget::setResults() {
    // The previous round may have used the other layout, so everything is hidden and each branch
    // shows only what it needs. With no hands at all, nothing reappears.
    for (Node* node : std::initializer_list<Node*>{split_, statusUp_, statusCenter_, prize_, splitPayout_}) {
        if (node) node->setVisible(false);
    }
    const AppModelImpl& model = view().model();
    const std::vector<GameHand>& hands = model.getHands();
    const Money payout = model.getTotalPayout() + model.getSideStakesPayout();
    if (hands.size() == 1) showSingleResult(hands[0].status, payout);
    if (hands.size() > 1) showSplitResult(hands, payout);
}

void StakeWidget::showSingleResult(HandStatusType status, Money payout) {
    const char* key = resultKey(status, payout);
    if (!common::verify(key)) return;

    const bool isPlainLoss = status == HandStatusType::Lost && payout < 1;
    // A push shows an amount only when side stakes paid: with a side payout of 5 in a total of 15
    // the prize reads 15, and with none only the word is shown.
    const bool isPlainPush = status == HandStatusType::Push && view().model().getSideStakesPayout() == 0;
    Text& label = isPlainLoss ? *statusCenter_ : *statusUp_;
    write(label, {key, kStatusFontSize});
    // The colour is dereferenced unchecked, so each status that resultKey names needs a colour as
    // well.
    label.setTextColor(*resultColor(status));
    label.setVisible(true);
    if (!isPlainLoss && !isPlainPush) showAmount(*prize_, payout, kPrizeFontSize);
}

// Reads the first two hands, so the caller must pass at least two.
void StakeWidget::showSplitResult(const std::vector<GameHand>& hands, Money payout) {
    split_->setVisible(true);
    showSplitLine(leftLine_, hands[0].status);
    showSplitLine(rightLine_, hands[1].status);
    if (splitPayout_ && payout > 0) showAmount(*splitPayout_, payout, kSplitFontSize);
}

void StakeWidget::showSplitLine(Text* line, HandStatusType status) {
    if (!line) return;
    const auto show = [&](const char* key, kivra::Color color) {
        write(*line, {key, kSplitFontSize});
        line->setTextColor(color);
    };
    if (status == HandStatusType::Push) return show("SL_BJ_PUSH_SPLIT", getPushColor());
    if (status == HandStatusType::Lost) return show("SL_BJ_LOST_SPLIT", getLostColor());
    if (IsWinChips(status)) return show("SL_BJ_WIN_SPLIT", getWinColor());
    // Any other status clears the line, which may still hold the text of an earlier round.
    line->setString("");
}

void StakeWidget::showAmount(Text& text, Money amount, float fontSize) {
    text.setFontSize(fontSize);
    text.setString(moneyToString(amount, true));
    text.setVisible(true);
}

// Both read the stake first, because the new round changes it.

void StakeWidget::rebet() {
    const Money stake = view().model().getDealStake();
    view().Stake_Rebet();
    trackBet("RebetTap", stake);
}

void StakeWidget::doubleRebet() {
    const Money stake = view().model().getDealStake();
    view().Stake_2xbet();
    // The stake was read before doubling, so a deal stake of 10 is tracked as 20.
    trackBet("2xBetTap", 2 * stake);
}

}  // namespace bj_app
