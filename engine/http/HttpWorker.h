#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/http/HttpTransfer.h"

namespace kivra {

/// The thread on which a client's transfers run, and their shared pool of connections.
class HttpWorker {
public:
    HttpWorker();
    /// Abandons what is running, and waits for the thread to end.
    ~HttpWorker();

    void submit(std::unique_ptr<HttpTransfer> transfer);

private:
    void run(const std::stop_token& stop);
    void beginSubmitted();
    void begin(std::unique_ptr<HttpTransfer> transfer);
    void finishEnded();

    /// Before the pool, whose connections close their sockets through it.
    HttpSockets sockets_;
    std::unique_ptr<CURLM, CURLMcode (*)(CURLM*)> multi_;
    std::mutex mutex_;
    std::vector<std::unique_ptr<HttpTransfer>> submitted_;
    /// Touched by the thread alone.
    std::map<CURL*, std::unique_ptr<HttpTransfer>> running_;
    std::jthread thread_;
};

}  // namespace kivra
