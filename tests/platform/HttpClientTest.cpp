/*
 * Sends HTTP clients a URL with one header name and checks the HttpResult that comes back. The
 * scripted and header clients need no network; CurlHttpClient runs against a loopback port that
 * refuses it and against LoopbackServer, which answers one connection from its own thread. Success
 * and the header are separate answers: a reply can succeed without the header, or fail while still
 * carrying it.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "platform/Clock.h"
#include "platform/HeaderHttpClient.h"
#include "platform/ScriptedHttpClient.h"
#include "platform/native/CurlHttpClient.h"

namespace tf {
namespace {

TEST(ScriptedHttpClient, AnswersInOrderHoldsWhenAskedAndFailsWhenUnscripted) {
    ScriptedHttpClient http;
    http.ScriptHeader("Fri, 01 Mar 2024 12:00:00 GMT");
    http.ScriptFailure("timed out");
    http.hold = true;

    auto first = http.Start("https://example.test/", "date");
    // With hold set, a started request stays pending until Release, even though its answer is
    // already scripted.
    EXPECT_FALSE(first->Poll());
    http.Release();
    EXPECT_TRUE(first->Poll());
    EXPECT_TRUE(first->Result().ok);
    EXPECT_EQ(first->Result().headerValue, "Fri, 01 Mar 2024 12:00:00 GMT");

    EXPECT_EQ(http.Get("https://example.test/", "date").error, "timed out");
    // The script has two answers, so this third request fails with an error instead of waiting; it
    // is still recorded in sent.
    HttpResult none = http.Get("https://example.test/", "date");
    EXPECT_FALSE(none.ok);
    EXPECT_FALSE(none.error.empty());
    ASSERT_EQ(http.sent.size(), 3u);
    EXPECT_EQ(http.sent[0].headerName, "date");
}

TEST(HeaderHttpClient, AnswersWithItsHeadersInAnyCaseOrTheTrueDate) {
    ManualClock clock(*DateTime::FromCivil(2026, 12, 23, 10, 0, 0));
    clock.SetUtcOffset(2 * 3600);
    HeaderHttpClient http(clock);
    HttpResult r = http.Get("https://example.test/", "date");
    ASSERT_TRUE(r.ok);
    // With no headers set, the date comes from the clock: 10:00 local less the 2 h offset is 08:00
    // universal.
    EXPECT_EQ(r.headerValue, "Wed, 23 Dec 2026 08:00:00 GMT");  // universal time

    http.headers = HeaderHttpClient::Headers{{"DATE", "Thu, 01 Jan 2026 00:00:00 GMT"}};
    EXPECT_EQ(http.Get("https://example.test/", "Date").headerValue, "Thu, 01 Jan 2026 00:00:00 GMT");
    http.headers = HeaderHttpClient::Headers{};
    r = http.Get("https://example.test/", "date");
    EXPECT_TRUE(r.ok);
    EXPECT_FALSE(r.hasHeader);

    // The two switches have opposite senses, so flipping either one cuts the connection, and
    // flipping it back restores it before the next turn.
    for (bool* cut : {&http.offline, &http.reachable}) {
        *cut = !*cut;
        r = http.Get("https://example.test/", "date");
        EXPECT_FALSE(r.ok);
        EXPECT_FALSE(r.error.empty());
        *cut = !*cut;
    }
    EXPECT_FALSE((http.reachable = false, http.Reachable()));
}

TEST(CurlHttpClient, ARefusedConnectionFailsCleanlyAndFast) {
    CurlHttpClient http({.connectTimeoutMs = 2000, .totalTimeoutMs = 3000, .allowPlainHttp = true});
    const auto start = std::chrono::steady_clock::now();
    HttpResult r = http.Get("http://127.0.0.1:1/", "date");
    // The bound is no longer than either timeout, so the failure must come from the refusal itself
    // and not from running out of time.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.status, 0);
    EXPECT_FALSE(r.error.empty());

    // Plain http is refused unless allowed; nothing is sent.
    CurlHttpClient strict;
    HttpResult refused = strict.Get("http://127.0.0.1:1/", "date");
    EXPECT_FALSE(refused.ok);
    EXPECT_FALSE(refused.error.empty());
}

// A one-shot HTTP server on a loopback port that sends one canned answer.
class LoopbackServer {
public:
    explicit LoopbackServer(std::string answer) : reply(std::move(answer)) {
        fd = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the system choose a free port, and getsockname then tells which one it was.
        bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        socklen_t len = sizeof addr;
        getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
        port = ntohs(addr.sin_port);
        // Listening starts before the thread does, so a client may connect as soon as the
        // constructor returns, even if Serve has not reached accept.
        listen(fd, 1);
        worker = std::thread([this] { Serve(); });
    }
    ~LoopbackServer() {
        // The thread uses fd, so it must end before fd is closed; the 3 s poll limit lets the join
        // finish even when no client connects.
        worker.join();
        close(fd);
    }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port) + "/"; }
    size_t sentBytes = 0;

private:
    void Serve() {
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, 3000) != 1) return;  // never waits for ever
        int client = accept(fd, nullptr, nullptr);
        std::string request;
        char buf[1024];
        while (request.find("\r\n\r\n") == std::string::npos) {
            ssize_t n = recv(client, buf, sizeof buf, 0);
            if (n <= 0) break;
            request.append(buf, static_cast<size_t>(n));
        }
        for (size_t off = 0; off < reply.size();) {
            // send may take just part of the reply, and MSG_NOSIGNAL turns a client that has hung
            // up into an error return instead of a signal that would end the test program.
            ssize_t n = send(client, reply.data() + off, reply.size() - off, MSG_NOSIGNAL);
            if (n <= 0) break;
            off += static_cast<size_t>(n);
        }
        sentBytes = reply.size();
        close(client);
    }

    std::string reply;
    int fd = -1;
    uint16_t port = 0;
    std::thread worker;
};

TEST(CurlHttpClient, ReadsOneHeaderFromALoopbackAnswer) {
    CurlHttpClient http({.connectTimeoutMs = 2000, .totalTimeoutMs = 3000, .allowPlainHttp = true});
    // The cases cover an upper-case header name with padding around its value and a large body, an
    // error status that still reports its header, and a redirect, which fails with status 0 rather
    // than 302.
    struct Case {
        std::string answer;
        bool ok;
        int status;
        bool hasHeader;
        std::string value;
    } cases[] = {
        {"HTTP/1.1 200 OK\r\nServer: t\r\nDATE:   Fri, 01 Mar 2024 12:00:00 GMT  \r\nContent-Length: 200000\r\n\r\n" +
             std::string(200000, 'x'),
         true, 200, true, "Fri, 01 Mar 2024 12:00:00 GMT"},
        {"HTTP/1.1 204 No Content\r\n\r\n", true, 204, false, ""},
        {"HTTP/1.1 503 Busy\r\nDate: Fri, 01 Mar 2024 12:00:00 GMT\r\nContent-Length: 0\r\n\r\n", false, 503, true,
         "Fri, 01 Mar 2024 12:00:00 GMT"},
        // A redirect to plain http is not followed.
        {"HTTP/1.1 302 Found\r\nLocation: http://127.0.0.1:1/\r\nContent-Length: 0\r\n\r\n", false, 0, false, ""},
    };
    for (const Case& c : cases) {
        LoopbackServer server(c.answer);
        HttpResult r = http.Get(server.Url(), "date");
        EXPECT_EQ(r.ok, c.ok) << c.answer.substr(0, 30) << r.error;
        EXPECT_EQ(r.status, c.status) << c.answer.substr(0, 30);
        EXPECT_EQ(r.hasHeader, c.hasHeader) << c.answer.substr(0, 30);
        EXPECT_EQ(r.headerValue, c.value);
        if (!c.ok) {
            EXPECT_FALSE(r.error.empty());
        }
    }
}

}  // namespace
}  // namespace tf
