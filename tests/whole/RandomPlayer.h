#pragma once

#include "tests/whole/Visit.h"

namespace whole {

/// Plays rounds in two halves. First comes a burst of mischief. Then the server behaves, and the player
/// patiently presses what the screen offers until a round has been played to its end, which is audited.
/// A table that does not get there is stuck.
class RandomPlayer {
public:
    RandomPlayer(std::uint32_t seed, const std::string& launcher) : visit_(seed, launcher) {}

    /// False once the test has failed.
    bool playRound();
    const Journal& journal() const { return visit_.journal; }
    std::string describeScreen() { return visit_.look().describe(); }

private:
    void loadTheDice();
    void finishARound();
    /// Runs until the table offers something and stands still, or for longer than any round takes.
    test::Screen waitForRest();
    bool isDeadEnd(const test::Screen& screen) const;
    void pressWhatIsOffered(const std::vector<Control>& controls);
    void serveAsTheBettingApp();

    Visit visit_;
};

}  // namespace whole
