/*
 * Start notes the request, takes the next scripted answer and binds it to a Request, which gives
 * it out at the first Poll made while `hold` is off.
 */
#include "platform/ScriptedHttpClient.h"

namespace tf {

class ScriptedHttpClient::Request : public HttpRequest {
public:
    Request(ScriptedHttpClient& c, HttpResult answer) : client(c), answer(std::move(answer)) {}
    bool Poll(int) override {
        // The answer is moved out once; without the `done` test a second poll would overwrite the
        // result with the emptied one.
        if (!done && !client.hold) {
            result = std::move(answer);
            done = true;
        }
        return done;
    }

private:
    // Looked at on every poll, so Release() also frees requests already started; the client must
    // outlive them.
    ScriptedHttpClient& client;
    HttpResult answer;
};

void ScriptedHttpClient::ScriptHeader(std::string value) {
    HttpResult r;
    r.ok = true;
    r.status = 200;
    r.hasHeader = true;
    r.headerValue = std::move(value);
    Script(std::move(r));
}

void ScriptedHttpClient::ScriptFailure(std::string error) {
    HttpResult r;
    r.error = std::move(error);
    Script(std::move(r));
}

std::unique_ptr<HttpRequest> ScriptedHttpClient::Start(const std::string& url, const std::string& headerName) {
    sent.push_back({url, headerName});
    HttpResult answer;
    // Answers are used up in the order requests start, not the order they are polled.
    if (answers.empty()) {
        answer.error = "no scripted answer for " + url;
    } else {
        answer = std::move(answers.front());
        answers.pop_front();
    }
    return std::make_unique<Request>(*this, std::move(answer));
}

}  // namespace tf
