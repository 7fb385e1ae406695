#pragma once

#include <httplib.h>

namespace table_server {

/// The HTTP library's server, but one that takes a target whose query holds a second '?', as browsers send
/// it for a URL nested in an argument. The library alone answers such a request 400 before any handler sees
/// it. A handler gets the target as it came; the arguments of the query are parsed as usual.
class HttpServer : public httplib::Server {
public:
    /// Has the answer to the request that this thread is handling written twice on its connection, as a
    /// gateway that repeats itself would.
    static void repeatAnswer();

private:
    bool process_and_close_socket(socket_t socket) override;
};

}  // namespace table_server
