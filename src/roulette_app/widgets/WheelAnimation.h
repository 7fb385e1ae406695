#pragma once

#include <array>

#include "common/nodes/NodeBinder.h"
#include "roulette_app/WheelOrder.h"

namespace roulette_app {

/// Turns the parts of the wheel so that the ball comes to rest in a given pocket. Each spin starts from
/// where the last one left the ball.
class WheelAnimation {
public:
    /// The ball circles, drops and bounces; from then on it rides in its pocket while the wheel runs out.
    static constexpr float kBallSeconds = 5.1f;
    static constexpr float kRunOutSeconds = 3.5f;
    static constexpr float kSpinSeconds = kBallSeconds + kRunOutSeconds;

    void bind(common::NodeBinder& nodes);

    /// The order must not be empty.
    void spin(const WheelOrder& order, int sector);
    void placeBall(const WheelOrder& order, int sector);
    /// Puts the first pocket at the top and takes the ball away.
    void reset();

private:
    void turnWheel();
    void circleBall(float degreesToPocket);
    void dropBall();
    /// Notes the ball's new pocket, and gives the degrees to it from the last.
    float advanceTo(const WheelOrder& order, int sector);
    /// Lays the ball so far in from its track.
    void showBall(float depth);
    float pocketDepth() const;
    std::array<kivra::Node*, 6> turningParts() const;

    /// Carries the pockets and the ball's orbit.
    kivra::Node* carrier_ = nullptr;
    kivra::Node* pockets_ = nullptr;
    kivra::Node* orbit_ = nullptr;
    kivra::Node* ball_ = nullptr;
    std::array<kivra::Node*, 3> ornaments_{};
    int previousBallPosition_ = 0;
};

}  // namespace roulette_app
