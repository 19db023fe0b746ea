#pragma once
#include "platform/HttpClient.h"

namespace tf {

// GET requests through the browser's fetch (lib/platform.js). Only the status and one
// header are read. A page may not read the headers of another site's answers, so a request
// for the "Date" header of another site asks the page's own server, whose clock serves as
// well. Reachable() is the browser's online flag.
class WebHttpClient : public HttpClient {
public:
    std::unique_ptr<HttpRequest> Start(const std::string& url, const std::string& headerName) override;
    bool Reachable() override;
};

}  // namespace tf
