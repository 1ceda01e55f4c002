// Runs a bound cpp-httplib server on a thread of its own and returns once the server is running:
// Server::stop() is ignored until then, so a stop that came earlier would leave the thread listening
// forever (and whoever joins it waiting).
#pragma once

#include <httplib.h>

#include <thread>

namespace kelvaro::hub {

std::thread ListenInBackground(httplib::Server& server);

}  // namespace kelvaro::hub
