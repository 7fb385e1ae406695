#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/ChildProcess.h"
#include "tests/support/InitMessage.h"
#include "tests/support/Screen.h"
#include "tests/support/TableServer.h"
#include "tests/support/TempFolder.h"

namespace test {

struct HostOptions {
    int width = 640;
    int height = 976;
    std::string language = "en";
    /// A launcher of this build tree: "play", or one that a test folder makes with slider_launcher.
    std::string launcher = "play";
};

/// The whole system as a player meets it: the Java host, on this build's library, with a table server and
/// a writable folder of its own. Game time passes only when the test says so.
///
/// A line that the host refuses fails the test. So does a sanitizer's report, a JNI warning or an unclean
/// exit. A test that has failed prints the library's log.
///
///     Host host;
///     host.open(20207);
///     host.tap("DealButton");
///     host.until("EndRound");
///     EXPECT_EQ(host.textOf("Balance"), "...");
class Host {
public:
    explicit Host(HostOptions options = {});
    ~Host();

    TableServer& server() { return server_; }
    /// Ends with a slash.
    const std::string& dataFolder() const { return data_.path(); }

    // As the betting app

    /// An init for this host's server and language.
    InitMessage initMessage(int game) const;
    /// Sends an init, once the library has said its first "Reset".
    void init(const InitMessage& message);
    void init(int game) { init(initMessage(game)); }
    /// Inits, runs until the game reports "Initialized", and gives its scene a second to settle.
    void open(const InitMessage& message);
    void open(int game) { open(initMessage(game)); }
    /// Sends one line of text, and gives the acknowledgement. No game time passes.
    std::string send(const std::string& message);

    /// What the library has sent since the start or `forgetMessages`, oldest first: those that hold the text.
    std::vector<std::string> messages(std::string_view text = "") const;
    int count(std::string_view text) const { return static_cast<int>(messages(text).size()); }
    /// The newest of them, or "".
    std::string last(std::string_view text) const;
    void forgetMessages() { messages_.clear(); }

    // Time. Each "until" fails the test, and gives false or "", after 30 s of game time.

    void wait(double seconds);
    /// Runs until a message holds the text, and gives it. One that followed the last until's message counts.
    std::string until(const std::string& text);
    /// Asks every tenth of a second.
    bool untilTrue(const std::function<bool()>& condition);
    bool untilShown(std::string_view pathEnd);
    bool untilGone(std::string_view pathEnd);
    /// Runs until some node's text holds this.
    bool untilText(std::string_view text);

    // As the player, in points from the lower left. A tap is followed by one frame.

    void tap(const std::string& pathEnd) { run("tap " + pathEnd); }
    void tapAt(kivra::Vec2 point);
    void touchDown(kivra::Vec2 point) { touch("down", point); }
    void touchMove(kivra::Vec2 point) { touch("move", point); }
    void touchUp(kivra::Vec2 point) { touch("up", point); }
    /// Presses, moves for a sixth of a second, and lets go.
    void drag(kivra::Vec2 from, kivra::Vec2 to);
    void back() { run("back"); }
    void background() { run("background"); }
    void foreground() { run("foreground"); }
    void online(bool connected) { run(connected ? "online true" : "online false"); }

    Screen dump() { return Screen(run("dump")); }
    bool shows(std::string_view pathEnd) { return dump().shows(pathEnd); }
    std::string textOf(std::string_view pathEnd) { return dump()[pathEnd].text; }
    void shot(const std::string& file) { run("shot " + file); }

    // The process

    /// Runs a script line that must succeed, and gives its value.
    std::string run(const std::string& line);
    /// Runs a script line, and gives its whole answer: "ok", "ok <value>" or "error <reason>".
    std::string attempt(const std::string& line);
    /// Ends the host at once, as when the phone dies.
    void kill();
    /// Stops the host unless it was killed, and starts another on the same folder and server.
    void restart();
    /// The same, on a screen of another size.
    void restart(int width, int height);
    /// The standard error of every host so far.
    std::string log() const;

private:
    void start();
    void stop();
    std::string readAnswer();
    void touch(const char* phase, kivra::Vec2 point);

    HostOptions options_;
    TableServer server_;
    TempFolder data_;
    TempFolder scratch_;
    std::optional<ChildProcess> process_;
    std::vector<std::string> messages_;
    bool heardReset_ = false;
    bool refusedLine_ = false;
};

}  // namespace test
