#include "engine/web/BrowserProcess.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string_view>
#include <vector>

#include "engine/base/Log.h"

namespace kivra::web {
namespace {

constexpr char kProgram[] = "kivra_browser";

/// Beside the library; or, for a program in bin/ that has the engine linked in, in lib/.
std::string findProgram() {
    Dl_info engine{};
    dladdr(kProgram, &engine);
    const auto folder = std::filesystem::path(engine.dli_fname ? engine.dli_fname : "").parent_path();
    const auto beside = folder / kProgram;
    return access(beside.c_str(), F_OK) == 0 ? beside : folder / "../lib" / kProgram;
}

/// What is preloaded into the host, such as a sanitizer, is not meant for the browser.
std::vector<char*> environmentWithoutPreloads() {
    std::vector<char*> variables;
    for (char** variable = environ; *variable; ++variable) {
        if (!std::string_view(*variable).starts_with("LD_PRELOAD=")) variables.push_back(*variable);
    }
    variables.push_back(nullptr);
    return variables;
}

/// Gives 0 on failure. The program gets none of the host's files but its standard error.
pid_t spawn(int socket, int pictures) {
    // Moving the socket into place must not close the pictures, whatever their number.
    const int picturesAside = fcntl(pictures, F_DUPFD_CLOEXEC, kPicturesDescriptor + 1);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_adddup2(&files, socket, kSocketDescriptor);
    posix_spawn_file_actions_adddup2(&files, picturesAside, kPicturesDescriptor);
    posix_spawn_file_actions_addclosefrom_np(&files, kPicturesDescriptor + 1);
    posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&files, STDERR_FILENO, STDOUT_FILENO);

    std::string program = findProgram();
    char* const arguments[] = {program.data(), nullptr};
    pid_t process = 0;
    const int error = posix_spawn(&process, program.c_str(), &files, nullptr, arguments,
                                  environmentWithoutPreloads().data());
    posix_spawn_file_actions_destroy(&files);
    close(picturesAside);
    if (error) logError("web", "{} cannot be started: {}", program, std::strerror(error));
    return error ? 0 : process;
}

}  // namespace

BrowserProcess::BrowserProcess() : pictures_(memfd_create("pictures", MFD_CLOEXEC)) {
    int ends[2];
    if (pictures_ < 0 || socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) return;
    socket_ = ends[0];
    channel_ = Channel(socket_);
    process_ = spawn(ends[1], pictures_);
    close(ends[1]);
}

BrowserProcess::~BrowserProcess() {
    hangUp();
    while (process_ && waitpid(process_, nullptr, 0) < 0 && errno == EINTR) {
    }
    close(socket_);
    close(pictures_);
}

void BrowserProcess::hangUp() {
    shutdown(socket_, SHUT_RDWR);
}

bool BrowserProcess::hasEnded() {
    const pid_t reaped = process_ ? waitpid(process_, nullptr, WNOHANG) : 0;
    if (reaped == process_ || (reaped < 0 && errno != EINTR)) process_ = 0;
    return process_ == 0;
}

bool BrowserProcess::readPicture(PageId page, std::span<char> pixels) const {
    return pread(pictures_, pixels.data(), pixels.size(), pictureOffset(page)) == std::ssize(pixels);
}

}  // namespace kivra::web
