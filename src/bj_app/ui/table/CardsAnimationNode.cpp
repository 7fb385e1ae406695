/*
 * Deals, turns, splits and collects one row of cards, each an armature that flies in by its own
 * animation. A new card is placed by the number of cards before it, and numOfCards_ also decides
 * when the row shrinks and where the value plate stands. play() reports the start and the end of
 * an animation to the stage, and takes along the step that must follow it. The face-down hole card
 * is also kept in holeCard_, as a face replaces it later.
 */
#include "bj_app/ui/table/CardsAnimationNode.h"

#include <fmt/format.h>

#include "bj_app/ui/BJAudioEngine.h"
#include "bj_app/ui/Style.h"
#include "engine/actions/Actions.h"

namespace bj_app {
namespace {

using kivra::Armature;
using kivra::Vec2;
namespace act = kivra::actions;

constexpr char kHandArmature[] = "CardDealHand";
constexpr char kDeal[] = "DealHandAction1";
constexpr char kCollect[] = "DealHandAction2";

constexpr char kHoleArmature[] = "CardDealDealerBack";
constexpr char kDealThenTurn[] = "DealDealerAction1";
constexpr char kPeek[] = "DealDealerAction2";
constexpr char kPeekThenTurn[] = "DealDealerAction3";
/// In `kDealThenTurn`, where the hole card has landed and still lies face down.
constexpr int kLandedFrame = 26;

constexpr char kPlaceholderFrame[] = "card_place.png";
constexpr char kStockBone[] = "stock";
constexpr char kBackName[] = "card_back";
constexpr float kSpeedScale = 4;

// The armatures' origins; their animations bring a card from there to the row.
constexpr Vec2 kHandStart{532, 423};
constexpr Vec2 kHoleFaceStart{530, 422};
constexpr Vec2 kHoleBackStart{530, 424};

constexpr float kSplitSeconds = 0.25f;
constexpr int kLongestFullSizeRow = 5;
constexpr float kLongRowScale = 0.8f;
constexpr Vec2 kLongRowShift{-100, -100};
constexpr int kCardsInLine = 10;
constexpr Vec2 kSecondLine{10, -60};

/// The node that has the card's place and size is named after what it shows.
Armature* getTexturedCardAnimation(const char* armature, const Card& card) {
    Armature* node = kivra::create<Armature>(armature);
    if (!node) return nullptr;
    node->setSpeedScale(kSpeedScale);
    // An index of 7 asks for card_07c.png. Without that frame the placeholder stays and the node
    // is named as a back.
    const std::string face = fmt::format("card_{:02}c.png", card.spriteIndex);
    const bool hasFace = kivra::spriteFrames().contains(face);
    if (hasFace) node->replaceFrame(kPlaceholderFrame, kivra::spriteFrames().get(face));
    if (kivra::Node* stock = node->getBoneSprite(kStockBone)) stock->setName(hasFace ? face : kBackName);
    return node;
}

/// Below the middle of a row of that many cards.
Vec2 handValuePosition(int cards, bool dealer) {
    // Two cards give x = -23; six give 112.8 - 116, cut to -3. A player's eleventh card starts a
    // second line, so x falls back to -59 and y to -60.
    const auto count = static_cast<float>(cards);
    const float y = dealer ? -14 : 0;
    if (cards <= kLongestFullSizeRow) return {14 * count - 51, y};
    if (cards <= kCardsInLine || dealer) return {std::trunc((28 * count + 114) * 0.4f - 116), y};
    return {std::trunc((28 * count - 166) * 0.4f - 116), 3 * count - 93};
}

}  // namespace

// Takes the card out of its old row first; that row's numOfCards_ is not lowered by this.
CardsAnimationNode* CardsAnimationNode::createWithArmature(TableStage& stage, Armature* card) {
    auto* row = kivra::create<CardsAnimationNode>(stage);
    if (row) {
        card->removeFromParent();
        row->addArmature(card);
    }
    return row;
}

bool CardsAnimationNode::init() {
    handValue_ = kivra::create<HandValueLayer>(stage_);
    if (!handValue_) return false;
    cards_ = kivra::create<kivra::Layer>();
    // A long row shrinks about this layer's middle, and must not climb higher on a taller screen.
    cards_->setContentSize({stage_.getFrameSize().width, stage_.getContentSize().height});
    addChild(cards_, 0, "cards");
    addChild(handValue_);
    return true;
}

// The list is a copy that holds its cards, so a caller can remove them from the row while walking
// through it.
std::vector<kivra::Ptr<Armature>> CardsAnimationNode::getArmatures() const {
    std::vector<kivra::Ptr<Armature>> cards;
    for (const auto& child : cards_->getChildren()) cards.emplace_back(static_cast<Armature*>(child.get()));
    return cards;
}

void CardsAnimationNode::addCard(const Card& card) {
    if (card.rank == Card::kUnset) return;
    card.rank == Card::kHidden ? hitCardBack() : hitCardFace(card);
    audio().addCard();
}

void CardsAnimationNode::hitCardFace(const Card& card) {
    hideHandValue();
    Armature* node = getTexturedCardAnimation(kHandArmature, card);
    if (!node) return;
    node->setTag(card.deckPosition);
    addArmature(node);
    play(*node, kDeal);
}

// A row has one hole card at most, one step from the row's start. It is counted, so the next face
// lands after it.
void CardsAnimationNode::hitCardBack() {
    if (holeCard_) return;
    hideHandValue();
    holeCard_ = getTexturedCardAnimation(kHoleArmature, {});
    if (!holeCard_) return;
    holeCard_->setPosition(inFrame(kHoleBackStart) + cardPosDelta_);
    cards_->addChild(holeCard_);
    ++numOfCards_;
    if (!holeCard_->play(kDealThenTurn)) return;

    // play() would report the end of the whole animation, but this one halts at frame 26, face
    // down, so its start and end are reported here.
    stage_.OnAnimationStarted();
    holeCard_->setFrameCallback([&stage = stage_, card = holeCard_](int frame) {
        if (frame < kLandedFrame) return;
        card->setFrameCallback({});
        card->gotoAndPause(kLandedFrame);
        stage.OnAnimationEnded();
    });
}

void CardsAnimationNode::showCardFace(const Card& card, bool fromHole) {
    Armature* face = holeCard_ ? getTexturedCardAnimation(kHoleArmature, card) : nullptr;
    if (!face) return;
    // The face takes over the back's place and its count, so numOfCards_ stays as it is.
    std::exchange(holeCard_, face)->removeFromParent();
    face->setPosition(inFrame(kHoleFaceStart) + cardPosDelta_);
    cards_->addChild(face);
    // With `fromHole` false the deal animation is entered at the landed frame, which leaves only
    // the turn to be seen.
    if (play(*face, fromHole ? kPeekThenTurn : kDealThenTurn) && !fromHole) face->gotoAndPlay(kLandedFrame);
    audio().addCard();
}

void CardsAnimationNode::tiltDealerCard() {
    if (holeCard_) play(*holeCard_, kPeek);
}

void CardsAnimationNode::addArmature(Armature* card) {
    card->setPosition(inFrame(kHandStart));
    updateCardDeltaPosition(*card);
    cards_->addChild(card);
    ++numOfCards_;
    fitLongRow();
}

// `card` must stand at the row's first place. With a step of (30, 10) the third card moves by (60,
// 20), and the eleventh starts over at place 0, shifted by (10, -60).
void CardsAnimationNode::updateCardDeltaPosition(Armature& card) const {
    const bool isInSecondLine = numOfCards_ >= kCardsInLine && cardPosDelta_.y > 0;
    const Vec2 lineStart = card.getPosition() + (isInSecondLine ? kSecondLine : Vec2{});
    const int place = isInSecondLine ? numOfCards_ - kCardsInLine : numOfCards_;
    card.setPosition(lineStart + cardPosDelta_ * static_cast<float>(place));
}

void CardsAnimationNode::fitLongRow() {
    const bool isLong = numOfCards_ > kLongestFullSizeRow;
    cards_->setScale(isLong ? kLongRowScale : 1);
    cards_->setPosition(isLong ? kLongRowShift : Vec2{});
}

// The second card's step is taken off its path, so it ends one kSplitShift from the row's first
// place. The first card goes as far the other way once this move is done.
void CardsAnimationNode::moveCardRight() {
    if (cards_->getChildrenCount() != 2) return;
    hideHandValue();
    stage_.animate(*cards_->getChildren()[1],
                   act::moveBy(kSplitSeconds, TableGeometry::kSplitShift - cardPosDelta_),
                   [this] { moveCardLeft(); });
}

void CardsAnimationNode::moveCardLeft() {
    stage_.animate(*cards_->getChildren()[0], act::moveBy(kSplitSeconds, -TableGeometry::kSplitShift));
}

void CardsAnimationNode::resetCards(bool animated) {
    numOfCards_ = 0;
    hideHandValue();
    if (holeCard_) std::exchange(holeCard_, nullptr)->removeFromParent();
    hideCards(animated);
    // Cards are left here only while the first is being collected, so clearing the row at once
    // makes no sound.
    if (cards_->getChildrenCount() > 0) audio().removeCards();
}

// With animation, one card is collected and its end step calls this again for the rest. A card
// without that animation is removed, and the loop goes on to the next.
void CardsAnimationNode::hideCards(bool animated) {
    for (Armature* card : getArmatures()) {
        const auto collectTheRest = [this, card] {
            card->removeFromParent();
            hideCards(true);
        };
        if (animated && play(*card, kCollect, collectTheRest)) return;
        card->stop();
        card->removeFromParent();
    }
}

bool CardsAnimationNode::play(Armature& card, std::string_view animation, TableStage::Step then) {
    // The callback must not name this row: a split hands the card on to another.
    card.setMovementCallback([&stage = stage_, &card, then](kivra::MovementEvent event) {
        if (event == kivra::MovementEvent::Start) return;
        card.stop();
        // The step runs before the end is reported, so an animation it starts is reported as
        // started before this one is reported as ended.
        if (then) then();
        stage.OnAnimationEnded();
    });
    if (!card.play(animation)) return false;
    stage_.OnAnimationStarted();
    return true;
}

void CardsAnimationNode::showHandValue(const HandValue& value, bool dealer) {
    handValue_->setValue(value);
    handValue_->setPosition(inFrame(handValuePosition(numOfCards_, dealer)));
    handValue_->setVisible(true);
}

void CardsAnimationNode::setHandValueColorByStatus(HandStatusType status) {
    if (const auto color = resultColor(status)) handValue_->setColor(*color);
}

}  // namespace bj_app
