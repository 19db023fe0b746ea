/*
 * Fetches one named response header from a web address through libcurl, without keeping the body.
 * Start hands out a request that makes progress only while its Poll is called, since there is no
 * thread behind it. Poll drives the transfer, libcurl calls OnHeader and OnBody from inside it,
 * and Finish or Fail stores the outcome and sets done. After that, Poll returns true at once and
 * the result stays as it is.
 */
#include "platform/native/CurlHttpClient.h"

#include <curl/curl.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

#include <cctype>
#include <mutex>

namespace tf {
namespace {

// Shared by every client, so libcurl's global setup runs once per process however many clients are
// made.
std::once_flag curlInit;

std::string Trim(std::string s) {
    size_t b = 0, e = s.size();
    while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
    // For a string of nothing but spaces b reaches e, and this gives an empty string.
    return s.substr(b, e - b);
}

// Header names are case-insensitive in HTTP, so "Date" and "date" must match.
bool SameName(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// One transfer with its own easy and multi handle. libcurl keeps raw pointers to this object and
// to errorText, so the object must stay at one address until the destructor has released the
// handles.
class CurlRequest : public HttpRequest {
public:
    // A setup failure does not throw: Fail marks the request done, and the first Poll reports it.
    CurlRequest(const std::string& url, std::string header, const CurlHttpClient::Options& options)
        : headerName(std::move(header)) {
        easy = curl_easy_init();
        multi = curl_multi_init();
        if (!easy || !multi) {
            Fail("cannot start a request");
            return;
        }
        curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
        curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
        // Keeps libcurl from using signals for timeouts, which would disturb a program with
        // several threads.
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, options.allowPlainHttp ? "http,https" : "https");
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 3L);
        // Set apart from the first address's protocols: even when plain http is allowed there, a
        // redirect to http fails.
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "https");
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, options.connectTimeoutMs);
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, options.totalTimeoutMs);
        curl_easy_setopt(easy, CURLOPT_USERAGENT, "Tenfold");
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorText);
        curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &CurlRequest::OnHeader);
        curl_easy_setopt(easy, CURLOPT_HEADERDATA, this);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &CurlRequest::OnBody);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
        if (curl_multi_add_handle(multi, easy) != CURLM_OK) Fail("cannot start a request");
    }

    ~CurlRequest() override {
        // The easy handle has to leave the multi handle before either is cleaned up. Both can be
        // null when setup failed.
        if (multi && easy) curl_multi_remove_handle(multi, easy);
        if (easy) curl_easy_cleanup(easy);
        if (multi) curl_multi_cleanup(multi);
    }

    bool Poll(int maxWaitMs) override {
        if (done) return true;
        int running = 0;
        curl_multi_perform(multi, &running);
        // With maxWaitMs 0 the call does one round of work and returns. Otherwise it sleeps until
        // there is activity or the time is up, then performs again to handle what arrived.
        if (running && maxWaitMs > 0) {
            curl_multi_poll(multi, nullptr, 0, maxWaitMs, nullptr);
            curl_multi_perform(multi, &running);
        }
        int left = 0;
        while (CURLMsg* m = curl_multi_info_read(multi, &left))
            if (m->msg == CURLMSG_DONE) Finish(m->data.result);
        return done;
    }

private:
    static size_t OnHeader(char* data, size_t size, size_t count, void* self) {
        auto& r = *static_cast<CurlRequest*>(self);
        const std::string line(data, size * count);
        // libcurl passes one complete header line per call, the status line included.
        if (line.rfind("HTTP/", 0) == 0) {
            // A new answer (after a redirect or a 100 Continue): forget the previous headers.
            r.result.hasHeader = false;
            r.result.headerValue.clear();
            r.sawStatus = true;
        } else if (auto colon = line.find(':'); colon != std::string::npos) {
            // The first matching header of an answer wins.
            if (!r.result.hasHeader && SameName(Trim(line.substr(0, colon)), r.headerName)) {
                r.result.hasHeader = true;
                // Only the first colon splits the line, so "date: Fri, 01 Mar 2024 12:00:00 GMT"
                // keeps the colons of its time.
                r.result.headerValue = Trim(line.substr(colon + 1));
            }
        }
        return size * count;
    }

    // Taking fewer bytes than offered makes libcurl end the transfer with CURLE_WRITE_ERROR;
    // stoppedAtBody lets Finish tell this deliberate stop from a real failure.
    static size_t OnBody(char*, size_t, size_t, void* self) {
        static_cast<CurlRequest*>(self)->stoppedAtBody = true;
        return 0;  // the headers are all we want
    }

    void Finish(CURLcode code) {
        long status = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        // An answer without a body ends with CURLE_OK, one with a body with the write error that
        // OnBody provokes.
        const bool answered = code == CURLE_OK || (code == CURLE_WRITE_ERROR && stoppedAtBody && sawStatus);
        if (!answered) {
            Fail(std::string(curl_easy_strerror(code)) + (errorText[0] ? std::string(": ") + errorText : ""));
            return;
        }
        result.status = static_cast<int>(status);
        // A 304 counts as ok, a 404 does not. Unlike Fail, an HTTP error status leaves a header
        // that was found in the result.
        result.ok = status >= 200 && status < 400;
        if (!result.ok) result.error = "HTTP status " + std::to_string(status);
        done = true;
    }

    void Fail(std::string why) {
        result.ok = false;
        result.hasHeader = false;
        result.headerValue.clear();
        result.error = std::move(why);
        done = true;
    }

    CURL* easy = nullptr;
    CURLM* multi = nullptr;
    std::string headerName;
    bool sawStatus = false;
    bool stoppedAtBody = false;
    char errorText[CURL_ERROR_SIZE] = {};
};

}  // namespace

CurlHttpClient::CurlHttpClient() : CurlHttpClient(Options{}) {}

CurlHttpClient::CurlHttpClient(Options o) : options(o) {
    std::call_once(curlInit, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

std::unique_ptr<HttpRequest> CurlHttpClient::Start(const std::string& url, const std::string& headerName) {
    return std::make_unique<CurlRequest>(url, headerName, options);
}

// Looks only at the local interfaces and sends nothing, so true does not prove that a server can
// be reached.
bool CurlHttpClient::Reachable() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return false;
    bool found = false;
    for (ifaddrs* a = list; a && !found; a = a->ifa_next) {
        // An entry may have no address at all, so the null check must come before sa_family is
        // read.
        if (!a->ifa_addr || (a->ifa_flags & IFF_LOOPBACK) || !(a->ifa_flags & IFF_UP) || !(a->ifa_flags & IFF_RUNNING))
            continue;
        found = a->ifa_addr->sa_family == AF_INET || a->ifa_addr->sa_family == AF_INET6;
    }
    freeifaddrs(list);
    return found;
}

}  // namespace tf
