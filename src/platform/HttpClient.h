#pragma once
#include <memory>
#include <string>

namespace tf {

struct HttpResult {
    bool ok = false;          // a complete answer with a 2xx or 3xx status
    int status = 0;           // 0 when no answer arrived
    bool hasHeader = false;   // the asked header was in the answer
    std::string headerValue;  // its value, trimmed
    std::string error;        // why it is not ok
};

// One GET in flight. The game polls it from a routine (one Poll per frame) until Done().
class HttpRequest {
public:
    virtual ~HttpRequest() = default;
    // Moves the transfer on, waiting up to `maxWaitMs` for the network; true once done.
    virtual bool Poll(int maxWaitMs = 0) = 0;
    bool Done() const { return done; }
    const HttpResult& Result() const { return result; }

protected:
    bool done = false;
    HttpResult result;
};

// A plain GET whose body is not kept; only one response header is wanted.
class HttpClient {
public:
    virtual ~HttpClient() = default;
    virtual std::unique_ptr<HttpRequest> Start(const std::string& url, const std::string& headerName) = 0;
    // Whether the device has a network connection at all (cheap, asks no host).
    virtual bool Reachable() = 0;

    // Blocks until the request is done (tools and tests; the game polls Start's request).
    HttpResult Get(const std::string& url, const std::string& headerName);
};

}  // namespace tf
