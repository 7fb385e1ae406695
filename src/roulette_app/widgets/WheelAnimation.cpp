/*
 * Plays a spin as relative rotations and moves that run side by side, and can also set the ball
 * straight into a pocket. spin() starts the wheel, the circling and the drop together, timed so
 * that the bouncing ends when the run-out begins. The ball's way is reckoned from its last pocket,
 * so the rotations of the parts and previousBallPosition_ must change together. bind() has to come
 * first, since the other methods use the nodes it finds.
 */
#include "roulette_app/widgets/WheelAnimation.h"

#include "roulette_app/widgets/Animation.h"

namespace roulette_app {
namespace {

namespace ease = kivra::ease;

constexpr float kTurn = 360;
/// With the pockets' four and a half turns the other way and its own last turn, the ball gains eight whole
/// turns on the wheel: all that is left is the way from its last pocket to the next.
constexpr float kBallLead = 2.5f * kTurn;

constexpr float kBallScale = 0.5f;
/// In shares of the orbit's size.
constexpr kivra::Vec2 kTrack{0.5f, 0.86f};
// In shares of the orbit's width: 0.135 of it, so 54 for a width of 400.
constexpr float kPocketDepth = 0.5f * 0.27f;

constexpr float kDropSeconds = 2.1f;
constexpr int kBounces = 12;
constexpr float kBounceSeconds = 0.25f;
constexpr float kBounceHeight = 12;
constexpr float kBounceGrowth = 1.2f;

}  // namespace

void WheelAnimation::bind(common::NodeBinder& nodes) {
    kivra::Node* bowl = nullptr;
    nodes.bind(bowl, "bg_roulette_wheel_0");
    nodes.bind(carrier_, "common_container");
    nodes.bind(pockets_, "bg_roulette_wheel_2");
    nodes.bind(orbit_, "ball_container");
    nodes.bind(ball_, "ball");
    nodes.bind(ornaments_[0], "bg_roulette_wheel_1");
    nodes.bind(ornaments_[1], "bg_roulette_wheel_3");
    nodes.bind(ornaments_[2], "bg_roulette_wheel_4");
}

void WheelAnimation::spin(const WheelOrder& order, int sector) {
    // Left to grow, the angles would in a long session get too coarse to tell the pockets apart.
    for (kivra::Node* part : turningParts()) part->setRotation(std::fmod(part->getRotation(), kTurn));
    turnWheel();
    circleBall(advanceTo(order, sector));
    dropBall();
}

void WheelAnimation::placeBall(const WheelOrder& order, int sector) {
    showBall(pocketDepth());
    orbit_->setRotation(orbit_->getRotation() + advanceTo(order, sector));
}

// Position 0 goes with a rotation of zero. To clear one without the other would put the next ball
// in a wrong pocket.
void WheelAnimation::reset() {
    for (kivra::Node* part : turningParts()) part->setRotation(0);
    showBall(0);
    ball_->setVisible(false);
    previousBallPosition_ = 0;
}

void WheelAnimation::turnWheel() {
    // These steps take 0.9 + 2.0 + 2.2 = 5.1 seconds, the same as kBallSeconds, and turn the
    // pockets by 180 + 720 + 720 = 1620 degrees. The carrier waits just as long and then takes
    // pockets and orbit round together, so the run-out does not move the ball against its pocket.
    const kivra::Action run =
        act::sequence({act::rotateBy(0.9f, -kTurn / 2).eased(ease::in(2)), act::rotateBy(2.0f, -2 * kTurn),
                       act::rotateBy(2.2f, -2 * kTurn).eased(ease::out(1.05f))});
    const kivra::Action runOut = act::rotateBy(kRunOutSeconds, -kTurn).eased(ease::cubicOut);
    pockets_->runAction(run);
    carrier_->runAction(act::sequence({act::delay(kBallSeconds), runOut}));
    for (kivra::Node* ornament : ornaments_) ornament->runAction(act::sequence({run, runOut}));
}

void WheelAnimation::circleBall(float degreesToPocket) {
    const float degrees = kBallLead + degreesToPocket;
    // A longer way gets more time: 900 degrees take 3.5 - 1 = 2.5 seconds, 1080 about 2.67.
    orbit_->runAction(act::sequence({act::rotateBy(3.5f - kBallLead / degrees, degrees),
                                     act::rotateBy(2.5f, kTurn).eased(ease::quadraticOut)}));
}

void WheelAnimation::dropBall() {
    const kivra::Action swell = act::scaleBy(kBounceSeconds / 2, kBounceGrowth);
    // A bounce ends where it began and at the same size. The drop and twelve bounces last 2.1 + 12
    // * 0.25 = 5.1 seconds, and leave the ball where placeBall() would lay it.
    const kivra::Action bounce = act::spawn(
        {act::jumpBy(kBounceSeconds, {}, kBounceHeight, 1), act::sequence({swell, swell.reversed()})});
    showBall(0);
    ball_->runAction(
        act::sequence({act::moveBy(kDropSeconds, {0, -pocketDepth()}), act::repeat(bounce, kBounces)}));
}

float WheelAnimation::advanceTo(const WheelOrder& order, int sector) {
    const int position = order.getposition(sector);
    // Call this once for each move, as the exchange overwrites the old position. From 5 to 2 it
    // asks for angleOf(-3); a repeated call would ask for angleOf(0).
    return order.angleOf(position - std::exchange(previousBallPosition_, position));
}

void WheelAnimation::showBall(float depth) {
    ball_->setPosition(orbit_->getContentSize().at(kTrack) - kivra::Vec2{0, depth});
    ball_->setScale(kBallScale);
    ball_->setVisible(true);
}

float WheelAnimation::pocketDepth() const {
    return orbit_->getContentSize().width * kPocketDepth;
}

std::array<kivra::Node*, 6> WheelAnimation::turningParts() const {
    return {carrier_, pockets_, orbit_, ornaments_[0], ornaments_[1], ornaments_[2]};
}

}  // namespace roulette_app
