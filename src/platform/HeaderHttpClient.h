#pragma once
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/HttpClient.h"

namespace tf {

class Clock;

// Test double for whole-game runs: every GET is answered at once with the same headers
// (found in any case), or fails while there is no connection. Until headers are given, the
// answer's "date" header carries the clock's true time, as a real server's would.
class HeaderHttpClient : public HttpClient {
public:
    using Headers = std::vector<std::pair<std::string, std::string>>;

    explicit HeaderHttpClient(const Clock& clock) : clock(clock) {}

    std::unique_ptr<HttpRequest> Start(const std::string& url, const std::string& headerName) override;
    bool Reachable() override { return reachable; }

    // The device's connection: without it requests fail and Reachable() is false.
    bool reachable = true;
    // Requests fail although the device has a connection (the server cannot be reached).
    bool offline = false;
    // The answer's headers; none: only "date", with the true time.
    std::optional<Headers> headers;

private:
    HttpResult Answer(const std::string& headerName) const;
    const Clock& clock;
};

}  // namespace tf
