/*
 * Starts a program with its standard input and output on two pipes, and wraps this side's ends as
 * stdio streams for talking in lines. Closing the input tells the program to end; finish() does
 * that and collects the exit status, and kill() and the destructor both go through it.
 */
#include "tests/support/ChildProcess.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <utility>

namespace test {
namespace {

pid_t spawn(std::vector<std::string>& command, int input, int output, const std::string& errorFile) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // dup2 leaves its copies without close-on-exec, so the child keeps these two and loses the
    // original pipe ends.
    posix_spawn_file_actions_adddup2(&actions, input, STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
    if (!errorFile.empty()) {
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errorFile.c_str(),
                                         O_WRONLY | O_CREAT | O_APPEND, S_IRUSR | S_IWUSR);
    }
    std::vector<char*> arguments;
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    pid_t process = -1;
    EXPECT_EQ(posix_spawnp(&process, arguments[0], &actions, nullptr, arguments.data(), environ), 0)
        << command[0];
    posix_spawn_file_actions_destroy(&actions);
    return process;
}

}  // namespace

std::string programPath(const std::string& name) {
    return SLIDER_PROGRAMS_DIR "/" + name;
}

ChildProcess::ChildProcess(std::vector<std::string> command, const std::string& errorFile) {
    std::signal(SIGPIPE, SIG_IGN);  // a child that has died is the test's to report
    int input[2];
    int output[2];
    // Without close-on-exec, a child started later would inherit this pipe's write end, and
    // closing it here would no longer end the first child's input.
    EXPECT_EQ(pipe2(input, O_CLOEXEC), 0);
    EXPECT_EQ(pipe2(output, O_CLOEXEC), 0);
    process_ = spawn(command, input[0], output[1], errorFile);
    // The child has its own copies. Were output[1] left open here, readLine() would never see the
    // end of the output.
    close(input[0]);
    close(output[1]);
    input_ = fdopen(input[1], "w");
    output_ = fdopen(output[0], "r");
}

ChildProcess::~ChildProcess() {
    finish();
    std::fclose(output_);
}

void ChildProcess::writeLine(const std::string& line) {
    if (!input_) return;
    std::fwrite(line.data(), 1, line.size(), input_);
    std::fputc('\n', input_);
    // A stream on a pipe is buffered, so an unflushed line would leave both sides waiting.
    std::fflush(input_);
}

std::optional<std::string> ChildProcess::readLine() {
    std::string line;
    for (int next = 0; (next = std::fgetc(output_)) != '\n'; line += static_cast<char>(next)) {
        // A last line that lacks its newline is dropped.
        if (next == EOF) return std::nullopt;
    }
    return line;
}

int ChildProcess::finish() {
    if (input_) std::fclose(std::exchange(input_, nullptr));
    // exchange() lets a second call skip the wait and return the stored status. A child ended by
    // SIGKILL gives 128 + 9 = 137.
    if (int status = 0; process_ > 0 && waitpid(std::exchange(process_, -1), &status, 0) > 0) {
        status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    return status_;
}

void ChildProcess::kill() {
    // With a process_ of -1, ::kill() would signal every process that it may.
    if (process_ > 0) ::kill(process_, SIGKILL);
    finish();
}

}  // namespace test
