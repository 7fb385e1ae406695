/*
 * Shows the table top as a sprite, surface_, that zooms between a betting view and a round view,
 * and slides the whole table sideways. Both motions run through stage_ and remember their target,
 * so asking twice for the same view starts nothing new, while reset() puts everything back without
 * animation. The print and the deck count exist only after initBackgroundText(), which therefore
 * has to come before setDecksCountText() and languageChanged().
 */
#include "bj_app/ui/table/BGLayer.h"

#include "bj_app/ui/Style.h"
#include "common/text/Utils.h"
#include "engine/actions/Actions.h"
#include "slidergame_app/Utils.h"

namespace bj_app {
namespace {

using kivra::Vec2;
namespace act = kivra::actions;

constexpr float kBettingScale = 0.63f;
constexpr float kRoundScale = 1;
constexpr Vec2 kZoomMove{0, -100};
constexpr float kZoomSeconds = 0.4f;
constexpr float kSceneSeconds = 0.5f;
/// The table stands above the frame's middle by this share of its height.
constexpr float kLift = 1.0f / 9;

// From the table's middle.
constexpr Vec2 kRulesCorner{-300, -90};
constexpr Vec2 kDecksLabelPosition{0, 340};
constexpr float kDecksFontSize = 24;
constexpr uint8_t kDecksOpacity = 204;

}  // namespace

bool BGLayer::init() {
    surface_ = stage_.loader().loadSprite(kPicture);
    if (!common::verify(surface_)) return false;
    // The emptied sprite is given the picture's size back, because positions on the surface, such
    // as those of the chips, are worked out from that size.
    if (kind_ == Kind::Unseen) {
        const kivra::Size size = surface_->getContentSize();
        surface_->setSpriteFrame(kivra::SpriteFrame());
        surface_->setContentSize(size);
    }
    addChild(surface_);
    reset();
    return true;
}

// With a frame 720 high and a picture 900 high, y is 360 + 100 = 460.
Vec2 BGLayer::getDefPosition() const {
    return stage_.getFrameSize().middle() + Vec2{0, surface_->getContentSize().height * kLift};
}

void BGLayer::showDealBG() {
    zoomTo(kBettingScale, getDefPosition());
}

void BGLayer::showGameBG() {
    zoomTo(kRoundScale, getDefPosition() + kZoomMove);
}

void BGLayer::zoomTo(float scale, Vec2 position) {
    if (std::exchange(zoom_, scale) == scale) return;
    const auto zoom = act::spawn({act::moveTo(kZoomSeconds, position), act::scaleTo(kZoomSeconds, scale)});
    // During a round, cards and buttons would lie on the printed rules.
    if (rules_) rules_->runAction(act::fadeTo(kZoomSeconds, scale == kRoundScale ? 0 : kivra::kOpaque));
    stage_.animate(*surface_, zoom.eased(kivra::ease::smooth));
}

// The parent carries the view scale, but its own position lies outside that scale, so the turn has
// to be multiplied by it.
void BGLayer::moveSceneLeft() {
    moveSceneTo(-stage_.getSplitTurn() * stage_.calcViewScaleFactor());
}

void BGLayer::moveSceneRight() {
    moveSceneTo(stage_.getSplitTurn() * stage_.calcViewScaleFactor());
}

void BGLayer::moveSceneTo(float offset) {
    // Stores the target offset and moves by the difference: from -150 to 150 the table travels
    // 300.
    const float distance = offset - std::exchange(sceneOffset_, offset);
    if (distance == 0) return;
    stage_.animate(*getParent(), act::moveBy(kSceneSeconds, {distance, 0}).eased(kivra::ease::smooth));
}

// Actions are stopped before values are set, or a running zoom or slide would move things on from
// there. init() calls this with no parent and no print yet, hence the two tests.
void BGLayer::reset() {
    surface_->stopAllActions();
    surface_->setPosition(getDefPosition());
    surface_->setScale(zoom_ = kBettingScale);
    sceneOffset_ = 0;
    if (rules_) {
        rules_->stopAllActions();
        rules_->setOpacity(kivra::kOpaque);
    }
    if (Node* table = getParent()) {
        table->stopAllActions();
        table->setPosition(-stage_.getFrameSize().middle());
    }
}

void BGLayer::initBackgroundText(std::string brand) {
    brand_ = std::move(brand);
    const Vec2 middle = surface_->getContentSize().middle();

    decksLabel_ = kivra::create<kivra::Label>("", kRegularFont, kDecksFontSize);
    decksLabel_->setOpacity(kDecksOpacity);
    decksLabel_->setPosition(middle + kDecksLabelPosition);
    surface_->addChild(decksLabel_, 0, "decks");

    rules_ = kivra::create<kivra::Sprite>();
    rules_->setAnchorPoint(kivra::kAnchorBottomLeft);
    rules_->setPosition(middle + kRulesCorner);
    surface_->addChild(rules_, 0, "rules");
    localizeTableBackground();
}

void BGLayer::localizeTableBackground() {
    const common::IResourceLoader& loader = stage_.loader();
    const std::string path = loader.find(
        slidergame_app::Utils::getMediaLocalizationPath(stage_.texts().getLanguage(), brand_, &loader));
    if (!path.empty()) rules_->setSpriteFrame(kivra::SpriteFrame::fromFile(path));
}

void BGLayer::setDecksCountText(int count) {
    decksCount_ = count;
    std::string text = stage_.texts().getString("SL_BJ_DECKS_USED");
    if (text.empty()) return;
    common::Utils::replaceStr(text, "%d", std::to_string(count));
    decksLabel_->setString(text);
}

void BGLayer::languageChanged() {
    localizeTableBackground();
    // An empty label means that no count has been shown yet, so none is printed.
    if (!decksLabel_->getString().empty()) setDecksCountText(decksCount_);
}

}  // namespace bj_app
