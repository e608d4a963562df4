/*
 * Runs WebRequest against small servers on the local machine and checks the status, body and error
 * text it reports, then checks how settings steer the reachability answer. Answer is the plain
 * server's handler and picks a canned reply by path. The request tests start their own server,
 * build addresses with its Url(), poll through WaitDone and then read Result(). The HTTPS test
 * adds a second server and passes its address to Answer through redirectTarget, so that string has
 * to be set before a request asks for the redirecting path.
 */
#include <gtest/gtest.h>

#include "LocalHttpServer.h"
#include "LocalHttpsServer.h"
#include "platform/core/Settings.h"
#include "platform/net/Reachability.h"
#include "platform/net/WebRequest.h"

using namespace vq;
using namespace std::chrono_literals;
using test::LocalHttpServer;

namespace {

// 5 MiB is 5242880 bytes, more than the 4194304 that the oversize cases expect as the limit when
// no options are given.
const std::size_t kBig = 5 * 1024 * 1024;
// Where "/redirect-to-secure" sends the client: set by the test that serves it.
std::string redirectTarget;

// A path that matches no branch gets a 500, so a mistyped address in a test shows up as a wrong
// status. The "/exactly/" branch reads the body size from the path: the prefix is nine characters
// long, so "/exactly/1001" leaves "1001" and yields 1001 bytes.
void Answer(LocalHttpServer::Exchange& x) {
    const std::string& p = x.path;
    if (p == "/ok") x.send(LocalHttpServer::Response(200, "hello"));
    else if (p == "/missing") x.send(LocalHttpServer::Response(404, "not here"));
    else if (p == "/big") x.send(LocalHttpServer::Response(200, std::string(kBig, 'b')));
    else if (p.starts_with("/exactly/")) x.send(LocalHttpServer::Response(200, std::string(std::stoul(p.substr(9)), 'e')));
    else if (p == "/big-unannounced") {
        // No length given: only counting the bytes as they come can stop it.
        if (!x.send("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n")) return;
        // At 64 KiB a block, the full 5 MiB takes 80 sends; the loop ends sooner once a send
        // returns false.
        const std::string block(64 * 1024, 'u');
        for (std::size_t sent = 0; sent < kBig && x.send(block); sent += block.size()) {}
    } else if (p == "/redirect") x.send(LocalHttpServer::Response(302, "", "Location: /ok\r\n"));
    else if (p == "/redirect-to-secure") x.send(LocalHttpServer::Response(302, "", "Location: " + redirectTarget + "\r\n"));
    else if (p == "/loop") x.send(LocalHttpServer::Response(302, "", "Location: /loop\r\n"));
    else if (p == "/to-file") x.send(LocalHttpServer::Response(302, "", "Location: file:///etc/passwd\r\n"));
    else if (p == "/slow") {
        // The header promises 1000 bytes and the loop delivers one every 20 ms, so a full answer
        // takes at least 20 seconds. The status line arrives at once, which is why the timed-out
        // case still expects status 200.
        if (!x.send("HTTP/1.1 200 OK\r\nContent-Length: 1000\r\nConnection: close\r\n\r\n")) return;
        // Asking stopping() on each round lets the handler end early instead of sitting out the 20
        // seconds.
        for (int i = 0; i < 1000 && !x.stopping() && x.send("s"); ++i) std::this_thread::sleep_for(20ms);
    } else x.send(LocalHttpServer::Response(500, "unknown path"));
}

// The port of a socket that was bound and closed: nothing listens there.
int ClosedPort() {
    // The zeroed address leaves the port at 0, which makes bind pick a free one. getsockname then
    // writes the chosen port back into the same structure, in network byte order, hence the ntohs.
    int s = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    getsockname(s, reinterpret_cast<sockaddr*>(&address), &length);
    close(s);
    return ntohs(address.sin_port);
}

// Polls the way a frame loop does, for at most `limit`.
bool WaitDone(const WebRequest& request, std::chrono::milliseconds limit = 10s) {
    // The steady clock keeps the limit right even if the system time is changed during the wait.
    auto end = std::chrono::steady_clock::now() + limit;
    while (!request.IsDone() && std::chrono::steady_clock::now() < end) std::this_thread::sleep_for(5ms);
    // Asks once more, so a request that finished just as the limit ran out still counts as done.
    return request.IsDone();
}

}  // namespace

TEST(WebRequest, AnswersAndFailuresAreReportedClearly) {
    LocalHttpServer server(Answer);
    WebRequestOptions quick;
    quick.timeout = 300ms;
    WebRequestOptions small;
    // Paired with the 1000 and 1001 byte cases, this pins the limit as inclusive: 1000 bytes pass
    // and 1001 fail.
    small.maxBodyBytes = 1000;
    struct Case {
        std::string name;
        std::string url;
        WebRequestOptions options;
        long status;
        std::string body;
        std::string error;  // a part of the error text; empty: no error
    } cases[] = {
        {"200", server.Url("/ok"), {}, 200, "hello", ""},
        {"404 keeps its page", server.Url("/missing"), {}, 404, "not here", "404"},
        {"oversize announced", server.Url("/big"), {}, 200, "", "larger than 4194304 bytes"},
        {"oversize streamed", server.Url("/big-unannounced"), {}, 200, "", "larger than 4194304 bytes"},
        {"at the limit", server.Url("/exactly/1000"), small, 200, std::string(1000, 'e'), ""},
        {"one byte over", server.Url("/exactly/1001"), small, 200, "", "larger than 1000 bytes"},
        {"redirect followed", server.Url("/redirect"), {}, 200, "hello", ""},
        {"redirect loop", server.Url("/loop"), {}, 302, "", "redirect"},
        {"redirect to a file", server.Url("/to-file"), {}, 302, "", "file"},
        {"file address", "file:///etc/passwd", {}, 0, "", "file"},
        {"slow server", server.Url("/slow"), quick, 200, "", "timed out"},
        {"refused", "http://127.0.0.1:" + std::to_string(ClosedPort()) + "/", {}, 0, "", "onnect"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WebRequest request(c.url, c.options);
        // A request that never finishes ends the whole test here, before its unfinished result is
        // compared.
        ASSERT_TRUE(WaitDone(request));
        const WebResponse& r = request.Result();
        // The status belongs to the last answer received: a redirect that was not followed reports
        // 302, and a request that got no answer at all reports 0.
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(r.body, c.body);
        // Matching only a part leaves the wording free; "onnect", for instance, fits both
        // "Connection" and "connect".
        if (c.error.empty()) EXPECT_TRUE(r.Ok()) << r.error;
        else EXPECT_NE(r.error.find(c.error), std::string::npos) << r.error;
    }
}

TEST(WebRequest, AnAddressOnHttpsIsFollowedOnlyToHttps) {
    LocalHttpServer plain(Answer);
    // Declared before it is filled because the handler below captures this variable by reference
    // and calls secure->Url() while serving, when the server's address is known.
    std::unique_ptr<test::LocalHttpsServer> secure;
    secure = std::make_unique<test::LocalHttpsServer>([&](LocalHttpServer::Exchange& x) {
        if (x.path == "/ok") x.send(LocalHttpServer::Response(200, "secret"));
        else if (x.path == "/to-http") x.send(LocalHttpServer::Response(302, "", "Location: " + plain.Url("/ok") + "\r\n"));
        else if (x.path == "/to-https") x.send(LocalHttpServer::Response(301, "", "Location: " + secure->Url("/ok") + "\r\n"));
        else x.send(LocalHttpServer::Response(404, ""));
    });
    WebRequestOptions trusting;
    // Only requests with this file accept the local server's certificate; the last case leaves it
    // out and expects a certificate error.
    trusting.caFile = secure->CaFile();
    struct Case {
        std::string name;
        std::string url;
        WebRequestOptions options;
        std::string body;
        std::string error;  // a part of the error text; empty: no error
    } cases[] = {
        {"https", secure->Url("/ok"), trusting, "secret", ""},
        {"https to https", secure->Url("/to-https"), trusting, "secret", ""},
        {"https to http", secure->Url("/to-http"), trusting, "", "http"},
        {"HTTPS in capitals to http", "HTTPS" + secure->Url("/to-http").substr(5), trusting, "", "http"},
        {"http to https", plain.Url("/redirect-to-secure"), trusting, "secret", ""},
        {"an authority not trusted", secure->Url("/ok"), {}, "", "certificate"},
    };
    // The capitals case swaps the five letters of "https" for "HTTPS", so the rule against
    // stepping down to http must not depend on how the scheme is written.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        redirectTarget = secure->Url("/ok");
        WebRequest request(c.url, c.options);
        ASSERT_TRUE(WaitDone(request));
        const WebResponse& r = request.Result();
        EXPECT_EQ(r.body, c.body);
        if (c.error.empty()) EXPECT_TRUE(r.Ok()) << r.error;
        else EXPECT_NE(r.error.find(c.error), std::string::npos) << r.error;
    }
}

TEST(WebRequest, ResultBeforeTheEndSaysItIsNotFinished) {
    LocalHttpServer server(Answer);
    WebRequest request(server.Url("/slow"));
    // The slow path needs some 20 seconds, so the request is surely unfinished here and Result()
    // has to be readable in that state.
    EXPECT_FALSE(request.IsDone());
    EXPECT_FALSE(request.Result().Ok());
}

TEST(WebRequest, CancelEndsASlowRequestSoon) {
    LocalHttpServer server(Answer);
    WebRequestOptions patient;
    // With a 60 second timeout and a server that takes 20, an end within the 5 second wait below
    // can only come from Cancel.
    patient.timeout = 60s;
    WebRequest request(server.Url("/slow"), patient);
    std::this_thread::sleep_for(100ms);
    EXPECT_FALSE(request.IsDone());
    request.Cancel();
    ASSERT_TRUE(WaitDone(request, 5s)) << "a cancelled request kept running";
    EXPECT_EQ(request.Result().error, "cancelled");
}

TEST(WebRequest, DestroyingRequestsInFlightIsSafe) {
    LocalHttpServer server(Answer);
    // The different waits let destruction hit requests at different stages, from barely begun to
    // receiving. Nothing is compared: the test passes if clearing the vector neither crashes nor
    // hangs. The server is declared first, so it outlives the requests.
    for (auto wait : {0ms, 1ms, 30ms}) {
        std::vector<std::unique_ptr<WebRequest>> requests;
        for (const char* path : {"/slow", "/big", "/big-unannounced", "/ok"})
            requests.push_back(std::make_unique<WebRequest>(server.Url(path)));
        std::this_thread::sleep_for(wait);
        requests.clear();
    }
}

TEST(Reachability, SettingsDecideBeforeTheInterfaces) {
    struct Case {
        const char* offline;
        const char* assumeOnline;
        bool reachable;
    } cases[] = {{"true", "true", false}, {"true", nullptr, false}, {"false", "true", true}, {nullptr, "true", true}};
    // A null entry leaves that setting unset. The first row sets both and expects false, so
    // net.offline outranks net.assume_online.
    for (const Case& c : cases) {
        settings::Clear();
        if (c.offline) settings::Set("net.offline", c.offline);
        if (c.assumeOnline) settings::Set("net.assume_online", c.assumeOnline);
        EXPECT_EQ(net::IsReachable(), c.reachable) << (c.offline ? c.offline : "-") << " " << (c.assumeOnline ? c.assumeOnline : "-");
    }
    settings::Clear();
}
