/*
 * Start hands out either a browser fetch or, for an address that is not a web one, a request that
 * has already failed. The caller polls both kinds the same way and reads the result once Poll
 * returns true.
 */
#include "app/web/WebHttpClient.h"

#include <string_view>

#include "platform/Device.h"

extern "C" {
int tf_http_start(const char* url, const char* header);
int tf_http_status(int id);
int tf_http_text(int id, int error, char* buffer, int max);
void tf_http_forget(int id);
int tf_http_online();
}

namespace tf {
namespace {

std::string Text(int id, bool error) {
    char buffer[1024];
    const int n = tf_http_text(id, error ? 1 : 0, buffer, sizeof buffer);
    return n < 0 ? std::string() : std::string(buffer, static_cast<std::size_t>(n));
}

bool HasText(int id, bool error) {
    char probe[1];
    // A size of 0 copies nothing and only asks whether there is text; an empty header still counts
    // as present.
    return tf_http_text(id, error ? 1 : 0, probe, 0) >= 0;
}

std::string Trim(std::string s) {
    const auto b = s.find_first_not_of(" \t");
    const auto e = s.find_last_not_of(" \t");
    // For " a b " the ends are 1 and 3, so three characters are kept and the inner space stays.
    return b == std::string::npos ? std::string() : s.substr(b, e - b + 1);
}

class FetchRequest : public HttpRequest {
public:
    explicit FetchRequest(int id) : id(id) {}
    // The request owns its id, so the page's record of the fetch goes when the request does.
    ~FetchRequest() override { tf_http_forget(id); }
    // Browser requests run on their own; waiting here would only block the page.
    bool Poll(int) override {
        if (done) return true;
        const int status = tf_http_status(id);
        // Negative means still running, 0 means it ended without an HTTP answer, and anything
        // above is the HTTP status.
        if (status < 0) return false;
        done = true;
        result.status = status;
        result.ok = status >= 200 && status < 400;
        if (status == 0) {
            result.error = Text(id, true);
            if (result.error.empty()) result.error = "no answer";
        } else if (!result.ok) {
            result.error = "HTTP status " + std::to_string(status);
        }
        // The header is read for failed statuses as well: a 404 has ok false but can still deliver
        // its date.
        result.hasHeader = status > 0 && HasText(id, false);
        if (result.hasHeader) result.headerValue = Trim(Text(id, false));
        return true;
    }

private:
    int id;
};

class RefusedRequest : public HttpRequest {
public:
    explicit RefusedRequest(std::string why) {
        done = true;
        result.error = std::move(why);
    }
    bool Poll(int) override { return true; }
};

}  // namespace

std::unique_ptr<HttpRequest> WebHttpClient::Start(const std::string& url, const std::string& headerName) {
    if (!Device::IsWebAddress(url)) return std::make_unique<RefusedRequest>("not a web address: " + url);
    return std::make_unique<FetchRequest>(tf_http_start(url.c_str(), headerName.c_str()));
}

bool WebHttpClient::Reachable() { return tf_http_online() != 0; }

}  // namespace tf
