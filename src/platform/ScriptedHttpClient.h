#pragma once
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "platform/HttpClient.h"

namespace tf {

// Test double: answers requests from a script in order, never touching the network.
// With `hold` set, requests stay pending until Release() (poll them; Get would never return).
class ScriptedHttpClient : public HttpClient {
public:
    struct Sent {
        std::string url, headerName;
    };

    void Script(HttpResult answer) { answers.push_back(std::move(answer)); }
    // An answer with status 200 and the header value.
    void ScriptHeader(std::string value);
    void ScriptFailure(std::string error);

    std::unique_ptr<HttpRequest> Start(const std::string& url, const std::string& headerName) override;
    bool Reachable() override { return reachable; }

    void Release() { hold = false; }

    bool reachable = true;
    bool hold = false;
    std::vector<Sent> sent;

private:
    class Request;
    std::deque<HttpResult> answers;
};

}  // namespace tf
