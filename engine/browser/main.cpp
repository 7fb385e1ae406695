// The browser program, which the engine starts for its web views; see engine/web/Protocol.h.
//
// It is two processes. The second runs WebKit and leads the group of WebKit's own processes. The first only
// waits, and so cannot hang: when the engine's end of the socket closes, however the host ended, or when the
// second has died, it kills that whole group.

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <thread>

#include "engine/browser/Session.h"

namespace {

using namespace kivra;

/// WebKit would look for a desktop's screen reader and settings, and complain where there are none.
void keepOffTheDesktop() {
    setenv("WEBKIT_A11Y_BUS_ADDRESS", "", true);
    setenv("GSETTINGS_BACKEND", "memory", true);
}

[[noreturn]] void serve() {
    setpgid(0, 0);
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    keepOffTheDesktop();
    if (!browser::Surface::initialize()) std::_Exit(EXIT_FAILURE);
    browser::Session session;
    session.run();
    std::_Exit(EXIT_SUCCESS);
}

void killWhenEngineHangsUp(pid_t server) {
    for (pollfd hangUp{web::kSocketDescriptor, POLLRDHUP}; poll(&hangUp, 1, -1) <= 0;) {
    }
    kill(server, SIGKILL);
}

[[noreturn]] void watchOver(pid_t server) {
    std::thread(killWhenEngineHangsUp, server).detach();
    siginfo_t end;
    waitid(P_PID, server, &end, WEXITED | WNOWAIT);
    kill(-server, SIGKILL);
    while (waitpid(-server, nullptr, 0) > 0) {
    }
    std::_Exit(EXIT_SUCCESS);
}

}  // namespace

int main() {
    for (const int descriptor : {web::kSocketDescriptor, web::kPicturesDescriptor}) {
        if (fcntl(descriptor, F_SETFD, FD_CLOEXEC) != 0) return EXIT_FAILURE;
    }
    // A signal to the host's process group must leave this process to clear up.
    setsid();
    prctl(PR_SET_CHILD_SUBREAPER, 1);

    const pid_t server = fork();
    if (server < 0) return EXIT_FAILURE;
    server == 0 ? serve() : watchOver(server);
}
