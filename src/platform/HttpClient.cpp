/*
 * Makes a blocking call from a polled request, in waits of up to 50 ms, with no overall time
 * limit.
 */
#include "platform/HttpClient.h"

namespace tf {

HttpResult HttpClient::Get(const std::string& url, const std::string& headerName) {
    auto request = Start(url, headerName);
    while (!request->Poll(50)) {
    }
    return request->Result();
}

}  // namespace tf
