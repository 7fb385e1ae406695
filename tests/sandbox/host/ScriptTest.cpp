/*
 * Drives the host program from outside, through its options and script commands, and checks its
 * answers, messages, errors and exit status. Some tests use play, which runs the process to its
 * end and collects what it wrote. The others keep a Host alive and send it one command after
 * another, also moving it between background and foreground and holding back the answers of its
 * server.
 */
#include <gmock/gmock.h>

#include "engine/render/Image.h"
#include "tests/support/Host.h"

namespace test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::MatchesRegex;
using testing::StartsWith;

struct Outcome {
    /// Standard output without the library's messages.
    std::vector<std::string> answers;
    // Standard error goes to a file in the temporary folder and is read from there.
    std::string errors;
    int status = 0;
};

/// Runs the host to its end, without a display.
Outcome play(const std::vector<std::string>& options) {
    const TempFolder folder;
    // The display variables are removed, so the host finds no display even when the tests run on a
    // desktop. The new data folder keeps runs apart.
    std::vector<std::string> command = {"env",
                                        "-u",
                                        "DISPLAY",
                                        "-u",
                                        "WAYLAND_DISPLAY",
                                        "-u",
                                        "XDG_RUNTIME_DIR",
                                        programPath("play"),
                                        "--data",
                                        folder.path()};
    command.insert(command.end(), options.begin(), options.end());
    ChildProcess host(command, folder.path() + "errors");

    Outcome outcome;
    // Output is read until it ends, and only then is the process waited for, so the file of errors
    // is complete when it is read.
    while (const auto line = host.readLine()) {
        if (!line->starts_with("host {")) outcome.answers.push_back(*line);
    }
    outcome.status = host.finish();
    outcome.errors = folder.read("errors");
    return outcome;
}

TEST(Script, AnswersEachLineWithOneLineAndStartsItsOwnServer) {
    const TempFolder folder;
    // The space in the name shows that shot takes the rest of the line as its path.
    const std::string picture = folder.path() + "a b.png";
    // The line after quit would be answered with an error if it were still read; the five expected
    // answers are the ready line and one for each of the first four commands.
    const std::string script = folder.write("script", "wait 1\ndump\nshot " + picture + "\nquit\nwait x\n");

    const Outcome outcome = play({"--size", "720x1280", "--script", script});

    EXPECT_THAT(outcome.answers, ElementsAre(MatchesRegex(R"(ready http://127\.0\.0\.1:[0-9]+)"), "ok",
                                             StartsWith(R"(ok [{"path":")"), "ok", "ok"));
    EXPECT_EQ(outcome.status, 0) << outcome.errors;
    const kivra::Image image = kivra::Image::load(picture);
    EXPECT_EQ(image.width, 720);
    EXPECT_EQ(image.height, 1280);
}

TEST(Script, ABadLineGetsAnErrorAndTheHostGoesOn) {
    Host host;
    // NaN needs a case of its own, because it compares false with any number and so passes a plain
    // test for negative values.
    for (const char* line :
         {"jump", "wait", "wait -1", "wait NaN", "until", "until never said", "tap", "tap Nothing",
          "touch down 1", "touch slide 1 2", "online maybe", "back now", "shot /no/such/folder.png"}) {
        EXPECT_THAT(host.attempt(line), MatchesRegex("error .+")) << line;
    }
    EXPECT_EQ(host.attempt("wait 0.5"), "ok");
}

// Both messages are there before the first until. Finding the first does not use up the second,
// but a message once found is not found again.
TEST(Script, UntilCountsAMessageOnce) {
    Host host;
    host.send(R"({"MsgID":"first"})");
    host.send(R"({"MsgID":"second"})");
    EXPECT_EQ(host.attempt("until first"), "ok");
    EXPECT_EQ(host.attempt("until second"), "ok");
    EXPECT_THAT(host.attempt("until second"), StartsWith("error"));
}

TEST(Script, NoFrameRunsInTheBackground) {
    Host host;
    host.background();
    // The init is sent while the host is in the background and has to be kept, since the game
    // starts from it once the host returns.
    host.forgetMessages();
    host.send(host.initMessage(20108).json());
    host.wait(5);
    EXPECT_THAT(host.server().requests(), IsEmpty());

    host.foreground();
    host.until("Initialized");
}

TEST(Script, AnAnswerThatWaitsForTheForegroundDoesNotTieTheScriptToTheWallClock) {
    Host host;
    host.server().answerNextLate("configurations");
    host.send(host.initMessage(20108).json());
    while (host.server().requests().empty()) host.wait(0.1);
    // The loop above has made sure that the request is out. Going to the background before the
    // release means that the answer arrives when no frame runs to take it.
    host.background();
    host.server().releaseLateAnswers();

    // This is an hour of the script's time, which must not become an hour of real time while the
    // answer is pending.
    host.wait(3600);

    host.foreground();
    host.until("Initialized");
}

TEST(Options, WhatIsWrongIsSaidOnStandardError) {
    const struct {
        std::vector<std::string> options;
        const char* complaint;
    } cases[] = {
        {{"--colour", "red"}, "unknown option --colour"},
        {{"--size", "640"}, "--size takes"},
        {{"--game"}, "--game takes"},
        {{"--script", "/no/such/script"}, "/no/such/script"},
        {{}, "no display to open a window on; --script"},
    };
    for (const auto& [options, complaint] : cases) {
        const Outcome outcome = play(options);
        EXPECT_THAT(outcome.errors, HasSubstr(complaint));
        // Not even the ready line is printed, so the options are refused before the host reports
        // itself ready. The case without options depends on play having removed the display.
        EXPECT_THAT(outcome.answers, IsEmpty());
        EXPECT_EQ(outcome.status, 2);
    }
}

}  // namespace
}  // namespace test
