#pragma once
#include <memory>
#include <string>

#include "platform/HttpClient.h"

namespace tf {

// libcurl: TLS peers and host names are verified, connect and total times are bounded,
// redirects are followed only to https, and the transfer stops at the first byte of the body
// (only the headers are wanted). Requests run on curl's multi interface, so Poll never blocks
// longer than asked.
class CurlHttpClient : public HttpClient {
public:
    struct Options {
        long connectTimeoutMs = 5000;
        long totalTimeoutMs = 10000;
        bool allowPlainHttp = false;  // for loopback tests; redirects stay https-only regardless
    };

    CurlHttpClient();
    explicit CurlHttpClient(Options options);
    std::unique_ptr<HttpRequest> Start(const std::string& url, const std::string& headerName) override;
    // A network interface other than loopback is up and has an address.
    bool Reachable() override;

private:
    Options options;
};

}  // namespace tf
