/*
 * Drives a host process by script lines: each line written gets one answer, and the library's
 * messages, marked by a prefix, may come before it. Everything passes through attempt() and
 * readAnswer(), which files those messages in messages_ on the way; run() adds a test failure for
 * a refused line, and the waiting, touching and dumping methods build on these. An empty process_
 * means that the host was killed, stopped or has died, and later lines then get an error without
 * being sent.
 */
#include "tests/support/Host.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

namespace test {
namespace {

constexpr double kFrame = 1.0 / 60;
constexpr double kPatience = 30;
constexpr std::string_view kMessagePrefix = "host ";
constexpr char kLogFile[] = "host.log";
constexpr char kReset[] = R"("GameState":"Reset")";

/// What the sanitizers and the JVM's checks write when they find something.
constexpr const char* kAlarms[] = {
    "Sanitizer",          "runtime error:", "in native method", "WARNING: JNI", "Warning: Calling other JNI",
    "Exception in thread"};

}  // namespace

Host::Host(HostOptions options) : options_(std::move(options)) {
    start();
}

Host::~Host() {
    // The host must have ended before the log is read, since a leak report is written only at
    // exit.
    stop();
    const std::string written = log();
    for (const char* alarm : kAlarms) {
        EXPECT_EQ(written.find(alarm), std::string::npos) << "the host's log holds '" << alarm << "'";
    }
    // This comes after the alarms, so that an alarm alone also gets the log printed.
    if (!testing::Test::HasFailure()) return;
    fmt::print(stderr, "--- the host's log\n{}--- the library's messages\n", written);
    for (const std::string& message : messages_) fmt::print(stderr, "{:.300}\n", message);
}

InitMessage Host::initMessage(int game) const {
    return {.game = game, .gameBaseUrl = server_.baseUrl(), .language = options_.language};
}

void Host::init(const InitMessage& message) {
    // The "Reset" may have come in with an earlier answer, even the very first, and until() might
    // then wait for a second one. The flag remembers it, also across forgetMessages().
    if (!heardReset_) until(kReset);
    const std::string acknowledgement = send(message.json());
    EXPECT_NE(acknowledgement.find("S_OK"), std::string::npos) << acknowledgement;
}

void Host::open(const InitMessage& message) {
    init(message);
    until(fmt::format(R"("GameState":"Initialized","GameType":{})", message.game));
    wait(1);
}

std::string Host::send(const std::string& message) {
    // The acknowledgement arrives as a library message ahead of the answer to "send", so by the
    // time run() returns it is the newest entry: 4 messages before, 5 after.
    const std::size_t before = messages_.size();
    run("send " + message);
    EXPECT_EQ(messages_.size(), before + 1) << "a message gets exactly one acknowledgement";
    return messages_.size() > before ? messages_.back() : "";
}

std::vector<std::string> Host::messages(std::string_view text) const {
    std::vector<std::string> found;
    for (const std::string& message : messages_) {
        if (message.find(text) != std::string::npos) found.push_back(message);
    }
    return found;
}

std::string Host::last(std::string_view text) const {
    const std::vector<std::string> found = messages(text);
    return found.empty() ? "" : found.back();
}

void Host::wait(double seconds) {
    run(fmt::format("wait {:.4f}", seconds));
}

std::string Host::until(const std::string& text) {
    // This calls attempt(), not run(), because a timeout is reported here, with the screen, and
    // run() would report it too.
    const std::string answer = attempt("until " + text);
    if (answer == "ok") return last(text);
    ADD_FAILURE() << answer << "\n" << dump().describe();
    return "";
}

bool Host::untilTrue(const std::function<bool()>& condition) {
    constexpr double kStep = 0.1;
    // The condition is asked before any time passes, so one that already holds costs none. A host
    // that dies meanwhile ends the loop at once.
    for (double waited = 0; process_ && waited < kPatience; waited += kStep) {
        if (condition()) return true;
        wait(kStep);
    }
    ADD_FAILURE() << "waited in vain; on screen:\n" << dump().describe();
    return false;
}

bool Host::untilShown(std::string_view pathEnd) {
    SCOPED_TRACE(fmt::format("until {} is shown", pathEnd));
    return untilTrue([&] { return shows(pathEnd); });
}

bool Host::untilGone(std::string_view pathEnd) {
    SCOPED_TRACE(fmt::format("until {} is gone", pathEnd));
    return untilTrue([&] { return !shows(pathEnd); });
}

bool Host::untilText(std::string_view text) {
    SCOPED_TRACE(fmt::format("until a text holds '{}'", text));
    return untilTrue([&] { return dump().showsText(text); });
}

void Host::tapAt(kivra::Vec2 point) {
    touchDown(point);
    touchUp(point);
    wait(kFrame);
}

void Host::drag(kivra::Vec2 from, kivra::Vec2 to) {
    constexpr int kSteps = 10;
    touchDown(from);
    for (int step = 1; step <= kSteps; ++step) {
        // Each move gets a frame of its own, so the library sees a path and not a jump: ten frames
        // of 1/60 s. From x = 0 to x = 100 the moves go to 10, 20 and so on up to 100, where the
        // touch is lifted.
        wait(kFrame);
        touchMove(from + (to - from) * (static_cast<float>(step) / kSteps));
    }
    touchUp(to);
}

void Host::touch(const char* phase, kivra::Vec2 point) {
    run(fmt::format("touch {} {:.2f} {:.2f}", phase, point.x, point.y));
}

std::string Host::run(const std::string& line) {
    const std::string answer = attempt(line);
    // "ok 12" gives "12". A bare "ok" has only two characters, and substr(3) would throw, so the
    // start is capped at the size and gives "".
    if (answer.starts_with("ok")) return answer.substr(std::min<std::size_t>(answer.size(), 3));
    // A dead host has already been reported by readAnswer(), and kill() is the test's own doing,
    // so neither is reported again here.
    if (process_) ADD_FAILURE() << answer << "\n" << dump().describe();
    return "";
}

std::string Host::attempt(const std::string& line) {
    if (!process_) return "error the host is gone";
    process_->writeLine(line);
    std::string answer = readAnswer();
    // This sticks until the next start(), because stop() then expects exit status 1 instead of 0.
    refusedLine_ = refusedLine_ || answer.starts_with("error");
    return answer;
}

std::string Host::readAnswer() {
    while (const std::optional<std::string> line = process_->readLine()) {
        // The first line without the prefix is the answer. Any text the host prints besides would
        // be taken for it and shift all later answers by one.
        if (!line->starts_with(kMessagePrefix)) return *line;
        messages_.push_back(line->substr(kMessagePrefix.size()));
        heardReset_ = heardReset_ || line->find(kReset) != std::string::npos;
    }
    ADD_FAILURE() << "the host died with status " << process_->finish();
    process_.reset();
    return "error the host is gone";
}

void Host::kill() {
    if (process_) process_->kill();
    // With no process left, stop() has no exit status to check, so a deliberate kill does not
    // count as an unclean exit.
    process_.reset();
}

void Host::restart() {
    stop();
    start();
}

void Host::restart(int width, int height) {
    options_.width = width;
    options_.height = height;
    restart();
}

std::string Host::log() const {
    return scratch_.read(kLogFile);
}

void Host::start() {
    // Counts and the "Reset" flag belong to one process. The log file is appended to and goes on
    // across restarts.
    messages_.clear();
    heardReset_ = refusedLine_ = false;
    const std::string size = fmt::format("{}x{}", options_.width, options_.height);
    process_.emplace(std::vector<std::string>{"env", "SDL_AUDIODRIVER=dummy", programPath(options_.launcher),
                                              "--script", "-", "--server", server_.baseUrl(), "--data",
                                              dataFolder(), "--size", size, "--language", options_.language},
                     scratch_.path() + kLogFile);
    // This first line must be read here, or the first command would take it for its answer.
    EXPECT_EQ(readAnswer(), "ready " + server_.baseUrl());
}

void Host::stop() {
    if (process_) EXPECT_EQ(process_->finish(), refusedLine_ ? 1 : 0) << "the host did not stop cleanly";
    process_.reset();
}

}  // namespace test
