#pragma once

#include <sys/types.h>

#include <span>

#include "engine/web/Protocol.h"

namespace kivra::web {

/// One run of the browser program, which lies beside the library. When the program cannot be started, the
/// channel is closed from the first.
class BrowserProcess {
public:
    BrowserProcess();
    BrowserProcess(const BrowserProcess&) = delete;
    BrowserProcess& operator=(const BrowserProcess&) = delete;
    /// Returns when the program and all its processes have gone.
    ~BrowserProcess();

    Channel& channel() { return channel_; }
    /// Tells the program to end, which it does in its own time.
    void hangUp();
    /// Whether the program and all its processes have gone. It never waits.
    bool hasEnded();
    /// False when the page has no picture of that many bytes.
    bool readPicture(PageId page, std::span<char> pixels) const;

private:
    int pictures_;
    int socket_ = -1;
    pid_t process_ = 0;
    Channel channel_{socket_};
};

}  // namespace kivra::web
