/*
 * Answers requests without a network. Start works out the whole result at once and wraps it in a
 * request that is already done, so the first Poll returns true and a later change to the settings
 * does not alter it.
 */
#include "platform/HeaderHttpClient.h"

#include <algorithm>
#include <cctype>

#include "platform/Clock.h"

namespace tf {

namespace {

bool SameName(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

class AnsweredRequest : public HttpRequest {
public:
    explicit AnsweredRequest(HttpResult answer) {
        result = std::move(answer);
        done = true;
    }
    bool Poll(int) override { return true; }
};

}  // namespace

HttpResult HeaderHttpClient::Answer(const std::string& headerName) const {
    HttpResult r;
    // Status stays 0 and ok false, as for a request that got no answer.
    if (!reachable || offline) {
        r.error = "no connection";
        return r;
    }
    r.ok = true;
    r.status = 200;
    // No list and an empty list differ: with an empty one even "date" is missing, which gives a
    // good answer without the header.
    if (!headers) {
        if (SameName(headerName, "date")) {
            r.hasHeader = true;
            r.headerValue = clock.UniversalNow().ToHttpDate();
        }
        return r;
    }
    // The first match wins when a name is listed twice.
    for (const auto& [name, value] : *headers)
        if (SameName(name, headerName)) {
            r.hasHeader = true;
            r.headerValue = value;
            break;
        }
    return r;
}

std::unique_ptr<HttpRequest> HeaderHttpClient::Start(const std::string&, const std::string& headerName) {
    return std::make_unique<AnsweredRequest>(Answer(headerName));
}

}  // namespace tf
