/*
 * Sends requests to a local test server and checks the result, status, error text and body they
 * report. The test plays the part of the main thread: completions are delivered through
 * MainThreadQueue, so a wait has to keep draining that queue and may not simply block. A typical
 * test sets a route on the server, passes a request through Send and then reads the request's
 * fields. Tests of aborting and disposing hold the operation themselves and act while the transfer
 * is in flight. The HTTPS fixture also changes trust settings shared by all requests, and undoes
 * that when it ends.
 */
#include "engine/web/WebRequest.h"

#include "engine/core/Log.h"
#include "engine/loop/MainThreadQueue.h"
#include "tests/support/HttpTestServer.h"
#include "tests/support/TempDirectory.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

namespace {

using namespace std::chrono_literals;
using engine::WebRequest;
using Result = engine::WebRequest::Result;
using support::HttpTestRoute;
using support::HttpTestServer;

// Runs the main-thread queue, as the frame loop would, until the condition holds or time is up.
template <typename Condition>
bool Eventually(Condition condition, std::chrono::seconds limit = 10s)
{
    // A steady clock, so that setting the system time can neither stretch nor cut the wait.
    const auto deadline = std::chrono::steady_clock::now() + limit;
    // The condition is tested before the drain, so one that already holds returns without running
    // any queued work.
    while (!condition() && std::chrono::steady_clock::now() < deadline) {
        engine::MainThreadQueue::Drain();
        std::this_thread::sleep_for(1ms);
    }
    // Asked once more, because the last drain may have fulfilled it just as the time ran out.
    return condition();
}

bool Await(const std::shared_ptr<engine::WebRequestAsyncOperation>& operation)
{
    return Eventually([&] { return operation->isDone(); });
}

// Sends and waits; the request is returned done (or the test has failed).
std::shared_ptr<WebRequest> Send(std::shared_ptr<WebRequest> request)
{
    auto operation = request->SendWebRequest();
    // EXPECT and not ASSERT, since gtest allows ASSERT only in functions that return void. After a
    // timeout the caller therefore still gets the request, though it is not done.
    EXPECT_TRUE(Await(operation)) << request->url();
    return request;
}

HttpTestRoute Body(std::string body)
{
    HttpTestRoute route;
    route.body = std::move(body);
    return route;
}

HttpTestRoute Slow(std::chrono::milliseconds delay)
{
    HttpTestRoute route = Body("late");
    route.delay = delay;
    return route;
}

std::string BinaryBody(std::size_t size)
{
    std::string body(size, '\0');
    // 7 is odd, so each full block of 256 bytes holds every byte value, zero and line ends
    // included. The i / 256 term shifts the pattern from block to block: byte 0 is 0, but byte 256
    // is (1792 + 0 + 1) & 0xff = 1. Without it the blocks would be equal, and a lost or swapped
    // one would be harder to notice.
    for (std::size_t i = 0; i < size; ++i)
        body[i] = static_cast<char>((i * 7 + i / 256) & 0xff);
    return body;
}

class WebRequestTest : public ::testing::Test {
protected:
    // Empties the queue, so that work left over from this test is not run by the next one. The
    // destructor's body runs before the server member is destroyed.
    ~WebRequestTest() override { engine::MainThreadQueue::Clear(); }

    HttpTestServer server;
};

TEST_F(WebRequestTest, GetDeliversTheWholeBodyWithEitherFraming)
{
    struct Case {
        const char* name;
        std::string body;
        bool chunked;
    };
    // 3 * 1024 * 1024 + 17 is an odd number of bytes, so it is no multiple of a power-of-two
    // buffer size and the last read is tried with a partly filled buffer.
    const Case cases[] = {
        {"text with a length", "hello, world", false},
        {"binary with a length", BinaryBody(3 * 1024 * 1024 + 17), false},
        {"binary chunked", BinaryBody(700 * 1024), true},
        {"empty", "", false},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        HttpTestRoute route = Body(testCase.body);
        route.chunked = testCase.chunked;
        server.SetRoute("/file", route);

        auto request = Send(WebRequest::Get(server.Url("/file")));

        EXPECT_EQ(request->result(), Result::Success) << request->error();
        EXPECT_EQ(request->responseCode(), 200);
        EXPECT_TRUE(request->error().empty());
        EXPECT_EQ(request->downloadHandler().text(), testCase.body);
        EXPECT_EQ(request->downloadHandler().data().size(), testCase.body.size());
        EXPECT_EQ(request->downloadedBytes(), testCase.body.size());
        // This includes the empty body: nothing received out of nothing must count as complete and
        // not end up as 0 / 0.
        EXPECT_EQ(request->downloadProgress(), 1.0f);
    }
}

TEST_F(WebRequestTest, CompletionRunsOnceAfterEveryFieldIsSet)
{
    server.SetRoute("/file", Body("abc"));
    auto request = WebRequest::Get(server.Url("/file"));
    auto operation = request->SendWebRequest();
    // A second send starts nothing new; it hands back the operation of the first.
    EXPECT_EQ(request->SendWebRequest(), operation);
    // Holds even if the reply has already arrived, because the queue has not been drained since
    // the send. For the same reason the callback below is registered in time.
    EXPECT_EQ(request->result(), Result::InProgress);

    int calls = 0;
    operation->OnCompleted([&](engine::AsyncOperation&) {
        ++calls;
        EXPECT_TRUE(request->isDone());
        EXPECT_EQ(request->result(), Result::Success);
        EXPECT_EQ(request->downloadHandler().text(), "abc");
    });
    ASSERT_TRUE(Await(operation));
    // Further drains give a mistaken second completion the chance to show up in the count.
    for (int i = 0; i < 5; ++i)
        engine::MainThreadQueue::Drain();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(operation->webRequest(), request);
}

TEST_F(WebRequestTest, HeadReportsTheBodyLengthWithoutTheBody)
{
    server.SetRoute("/bundle", Body(std::string(123456, 'x')));

    auto request = Send(WebRequest::Head(server.Url("/bundle")));

    EXPECT_EQ(request->result(), Result::Success) << request->error();
    EXPECT_EQ(request->responseCode(), 200);
    EXPECT_EQ(request->GetResponseHeader("Content-Length"), "123456");
    // Header names are matched without regard to case, and a header that is absent gives nullopt,
    // not an empty string.
    EXPECT_EQ(request->GetResponseHeader("content-LENGTH"), "123456");
    EXPECT_EQ(request->GetResponseHeader("X-Missing"), std::nullopt);
    EXPECT_TRUE(request->downloadHandler().data().empty());
    EXPECT_EQ(request->downloadedBytes(), 0u);
    EXPECT_EQ(server.RequestCount("/bundle"), 1u);
}

TEST_F(WebRequestTest, ServesFilesUnderItsRootAndNothingOutside)
{
    // Declared before the server, so the folder is removed only after the server has gone.
    support::TempDirectory directory;
    std::filesystem::create_directories(directory.path() / "root" / "sub");
    // The stream is a temporary: it is flushed and closed at the end of the statement, before a
    // request can ask for the file.
    std::ofstream(directory.path() / "root" / "sub" / "a.bin", std::ios::binary) << "inside";
    // Lies right beside the root, so a server that followed ".." would find it, and the search for
    // "outside" below would catch the text.
    std::ofstream(directory.path() / "secret.txt", std::ios::binary) << "outside";
    HttpTestServer files(HttpTestServer::Options{.root = directory.path() / "root"});

    auto inside = Send(WebRequest::Get(files.Url("/sub/a.bin?v=2")));
    EXPECT_EQ(inside->result(), Result::Success) << inside->error();
    EXPECT_EQ(inside->downloadHandler().text(), "inside");
    // The query "?v=2" plays no part in finding the file or in counting the request.
    EXPECT_EQ(files.RequestCount("/sub/a.bin"), 1u);

    struct Case {
        const char* path;
        long status;
    };
    const Case refused[] = {
        {"/../secret.txt", 400},        // a parent segment
        {"/sub/../../secret.txt", 400}, // one that climbs above the root
        {"/%2e%2e/secret.txt", 400},    // the same, percent-encoded
        {"/sub/%zz", 400},              // a broken escape
        {"/sub/missing.bin", 404},
        {"/sub", 404}, // a folder is not a file
    };
    for (const auto& testCase : refused) {
        SCOPED_TRACE(testCase.path);
        auto request = Send(WebRequest::Get(files.Url(testCase.path)));
        EXPECT_EQ(request->result(), Result::ProtocolError);
        EXPECT_EQ(request->responseCode(), testCase.status);
        EXPECT_EQ(request->downloadHandler().text().find("outside"), std::string::npos);
    }
}

TEST_F(WebRequestTest, ErrorStatusIsAProtocolErrorWithItsBody)
{
    HttpTestRoute failing = Body("server broke");
    failing.status = 500;
    server.SetRoute("/fail", failing);
    HttpTestRoute almost = Body("fine");
    // The last status before the errors, which begin at 400. It belongs to the 3xx class but is
    // not one of the redirects that are followed, so this reply is itself the final one.
    almost.status = 399;
    server.SetRoute("/almost", almost);

    auto missing = Send(WebRequest::Get(server.Url("/missing")));
    EXPECT_EQ(missing->result(), Result::ProtocolError);
    EXPECT_EQ(missing->responseCode(), 404);
    EXPECT_NE(missing->error().find("404"), std::string::npos) << missing->error();

    auto broken = Send(WebRequest::Get(server.Url("/fail")));
    EXPECT_EQ(broken->result(), Result::ProtocolError);
    EXPECT_EQ(broken->responseCode(), 500);
    EXPECT_NE(broken->error().find("500"), std::string::npos) << broken->error();
    // An error status does not discard the body; callers can still read what the server had to
    // say.
    EXPECT_EQ(broken->downloadHandler().text(), "server broke");

    auto below = Send(WebRequest::Get(server.Url("/almost")));
    EXPECT_EQ(below->result(), Result::Success);
    EXPECT_EQ(below->responseCode(), 399);
}

TEST_F(WebRequestTest, UnreachableOrUnusableUrlIsAConnectionError)
{
    const std::string urls[] = {
        "http://127.0.0.1:" + std::to_string(support::UnusedLoopbackPort()) + "/file", // refused
        "ftp://127.0.0.1/file",     // a scheme we do not speak
        "http://127.0.0.1/a b",     // a space would split the request line
        "http://user@127.0.0.1/",   // user information is refused
        "http://127.0.0.1:99999/",  // no such port
        "127.0.0.1/file",           // not absolute
        "",
    };
    for (const auto& url : urls) {
        SCOPED_TRACE(url);
        auto request = Send(WebRequest::Get(url));
        EXPECT_EQ(request->result(), Result::ConnectionError);
        // In none of these cases does an HTTP reply arrive, so there is no status to report and
        // the code stays 0.
        EXPECT_EQ(request->responseCode(), 0);
        EXPECT_FALSE(request->error().empty());
    }
}

TEST_F(WebRequestTest, FollowsEveryRedirectStatus)
{
    server.SetRoute("/target", Body("arrived"));
    for (unsigned status : {301u, 302u, 303u, 307u, 308u}) {
        SCOPED_TRACE(status);
        server.SetRoute("/moved", HttpTestServer::Redirect(status, "/target"));

        auto get = Send(WebRequest::Get(server.Url("/moved")));
        EXPECT_EQ(get->result(), Result::Success) << get->error();
        EXPECT_EQ(get->responseCode(), 200);
        EXPECT_EQ(get->downloadHandler().text(), "arrived");

        auto head = Send(WebRequest::Head(server.Url("/moved")));
        EXPECT_EQ(head->result(), Result::Success) << head->error();
        // "arrived" has 7 bytes, so the header has to come from the target's reply and not from
        // the redirect.
        EXPECT_EQ(head->GetResponseHeader("Content-Length"), "7");
    }
}

TEST_F(WebRequestTest, ResolvesEachFormOfLocation)
{
    const std::string authority = "127.0.0.1:" + std::to_string(server.port());
    // A relative path replaces the last segment of the current one: "/dir/start" with
    // "next?step=1" becomes "/dir/next?step=1", which is counted under "/dir/next".
    server.SetRoute("/dir/start", HttpTestServer::Redirect(302, "next?step=1"));       // relative path
    server.SetRoute("/dir/next", HttpTestServer::Redirect(302, "//" + authority + "/up")); // no scheme
    // The fragment is not part of what is requested, so this has to arrive as a plain "/end".
    server.SetRoute("/up", HttpTestServer::Redirect(302, "http://" + authority + "/end#part")); // absolute
    server.SetRoute("/end", Body("end"));

    auto request = Send(WebRequest::Get(server.Url("/dir/start")));

    EXPECT_EQ(request->result(), Result::Success) << request->error();
    EXPECT_EQ(request->downloadHandler().text(), "end");
    for (const char* path : {"/dir/start", "/dir/next", "/up", "/end"})
        EXPECT_EQ(server.RequestCount(path), 1u) << path;
}

TEST_F(WebRequestTest, FollowsEightRedirectsAndRefusesTheNinth)
{
    // Routes /hop0 to /hop8 each point to the next number. Starting at /hop1 therefore takes eight
    // redirects to reach /hop9, and starting at /hop0 takes nine.
    for (int i = 0; i < 9; ++i)
        server.SetRoute("/hop" + std::to_string(i), HttpTestServer::Redirect(302, "/hop" + std::to_string(i + 1)));
    server.SetRoute("/hop9", Body("done"));

    auto eight = Send(WebRequest::Get(server.Url("/hop1")));
    EXPECT_EQ(eight->result(), Result::Success) << eight->error();
    EXPECT_EQ(eight->downloadHandler().text(), "done");

    auto nine = Send(WebRequest::Get(server.Url("/hop0")));
    EXPECT_EQ(nine->result(), Result::ProtocolError);
    EXPECT_NE(nine->error().find("too many redirects"), std::string::npos) << nine->error();
    // The request keeps the status of the redirect it did not follow, here the one from /hop8.
    EXPECT_EQ(nine->responseCode(), 302);
    // The one visit is from the first run; the second stopped before it.
    EXPECT_EQ(server.RequestCount("/hop9"), 1u);

    server.SetRoute("/loop", HttpTestServer::Redirect(307, "/loop"));
    auto loop = Send(WebRequest::Get(server.Url("/loop")));
    EXPECT_EQ(loop->result(), Result::ProtocolError);
    // The first request plus eight followed redirects make nine; the ninth redirect reply is
    // refused without a further request.
    EXPECT_EQ(server.RequestCount("/loop"), 9u);
}

TEST_F(WebRequestTest, RedirectToAnUnusableUrlIsAProtocolError)
{
    server.SetRoute("/away", HttpTestServer::Redirect(301, "gopher://127.0.0.1/"));

    auto request = Send(WebRequest::Get(server.Url("/away")));

    EXPECT_EQ(request->result(), Result::ProtocolError);
    EXPECT_EQ(request->responseCode(), 301);
}

TEST_F(WebRequestTest, TimeOutEndsASlowReply)
{
    server.SetRoute("/slow", Slow(20s));
    auto request = WebRequest::Get(server.Url("/slow"));
    // The reply is held back for 20 seconds and Send gives up after 10, so the request's own limit
    // has to end the wait.
    request->SetTimeout(1);

    Send(request);

    EXPECT_EQ(request->result(), Result::ConnectionError);
    EXPECT_NE(request->error().find("timeout"), std::string::npos) << request->error();
}

TEST_F(WebRequestTest, AbortEndsAPendingRequest)
{
    server.SetRoute("/slow", Slow(20s));
    auto request = WebRequest::Get(server.Url("/slow"));
    auto operation = request->SendWebRequest();
    // Waits until the server has seen the request, so that the abort meets a transfer in flight
    // and not one that has yet to start.
    ASSERT_TRUE(Eventually([&] { return server.RequestCount("/slow") == 1; }));

    request->Abort();

    ASSERT_TRUE(Await(operation));
    EXPECT_EQ(request->result(), Result::ConnectionError);
    EXPECT_EQ(request->error(), "Request aborted");
}

TEST_F(WebRequestTest, DisposedRequestIsNeverCompleted)
{
    server.SetRoute("/slow", Slow(20s));
    auto request = WebRequest::Get(server.Url("/slow"));
    auto operation = request->SendWebRequest();
    bool completed = false;
    operation->OnCompleted([&](engine::AsyncOperation&) { completed = true; });
    ASSERT_TRUE(Eventually([&] { return server.RequestCount("/slow") == 1; }));

    request->Dispose();
    // Disposing twice must do no more than disposing once.
    request->Dispose();
    // The cancelled transfer reports back within a few milliseconds; give it ample time.
    for (int i = 0; i < 200; ++i) {
        engine::MainThreadQueue::Drain();
        std::this_thread::sleep_for(1ms);
    }

    EXPECT_FALSE(completed);
    // A disposed request leaves its operation unfinished for good, so code that polls isDone()
    // must not count on it after Dispose.
    EXPECT_FALSE(operation->isDone());
    EXPECT_EQ(request->result(), Result::InProgress);

    // The request was already sent once, so this returns the old operation and does not report an
    // error, unlike a request disposed before its first send.
    auto again = request->SendWebRequest();
    EXPECT_EQ(again, operation);
}

TEST_F(WebRequestTest, SendingADisposedRequestFailsAtOnce)
{
    engine::LogCapture log;
    auto request = WebRequest::Get(server.Url("/file"));
    request->Dispose();

    auto operation = request->SendWebRequest();

    // Nothing has drained the queue: the operation is already done when SendWebRequest returns.
    EXPECT_TRUE(operation->isDone());
    EXPECT_EQ(request->result(), Result::ConnectionError);
    EXPECT_EQ(log.Count(engine::LogType::Error), 1u);
    EXPECT_EQ(server.RequestCount("/file"), 0u);
}

TEST_F(WebRequestTest, RequestsLetGoInFlightFinishSafely)
{
    server.SetRoute("/slow", Slow(50ms));
    server.SetRoute("/file", Body(BinaryBody(100000)));
    {
        // Neither the request nor its operation is held: the transfer keeps what it needs.
        WebRequest::Get(server.Url("/file"))->SendWebRequest();
        auto disposed = WebRequest::Get(server.Url("/slow"));
        disposed->SendWebRequest();
        // Let go while the server may still be holding back its reply, so the end of the transfer
        // must not rely on the caller's pointer.
        disposed->Dispose();
    }
    // Only the request is held, the operation is dropped at once.
    auto kept = WebRequest::Get(server.Url("/file"));
    kept->SendWebRequest();
    // The drains in this wait also run whatever the dropped transfers have queued by then.
    ASSERT_TRUE(Eventually([&] { return kept->isDone(); }));
    EXPECT_EQ(kept->result(), Result::Success) << kept->error();
    EXPECT_EQ(kept->downloadedBytes(), 100000u);
}

TEST_F(WebRequestTest, BodyCutShortIsNeverASuccess)
{
    HttpTestRoute cut = Body(BinaryBody(100000));
    // The reply announces 100,000 bytes and the connection ends after 40,000 of them.
    cut.cutAfterBytes = 40000;
    server.SetRoute("/cut", cut);
    HttpTestRoute cutChunk;
    cutChunk.raw = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n10\r\n0123456789"; // chunk of 16, 10 sent
    server.SetRoute("/cut-chunk", cutChunk);

    for (const char* path : {"/cut", "/cut-chunk"}) {
        SCOPED_TRACE(path);
        auto request = Send(WebRequest::Get(server.Url(path)));
        // What did arrive was well formed and merely stopped too soon, so it counts as a lost
        // connection and not as bad data.
        EXPECT_EQ(request->result(), Result::ConnectionError);
        EXPECT_FALSE(request->error().empty());
    }
}

TEST_F(WebRequestTest, MalformedOrOversizedReplyIsADataProcessingError)
{
    struct Case {
        const char* name;
        std::string raw;
    };
    const Case cases[] = {
        {"not HTTP", "SSH-2.0-hello\r\n\r\n"},
        {"bad status line", "HTTP/1.1 abc OK\r\nContent-Length: 0\r\n\r\n"},
        {"bad chunk size", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\n"},
        {"two lengths that disagree", "HTTP/1.1 200 OK\r\nContent-Length: 2\r\nContent-Length: 3\r\n\r\nabc"},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        HttpTestRoute route;
        // Stands for the whole reply, status line included, which makes broken framing possible.
        route.raw = testCase.raw;
        server.SetRoute("/raw", route);
        auto request = Send(WebRequest::Get(server.Url("/raw")));
        EXPECT_EQ(request->result(), Result::DataProcessingError) << request->error();
    }
}

TEST_F(WebRequestTest, BodyLimitAllowsExactlyTheLimit)
{
    HttpTestRoute chunked = Body(std::string(1000, 'c'));
    chunked.chunked = true;
    server.SetRoute("/sized", Body(std::string(1000, 's')));
    server.SetRoute("/chunked", chunked);

    // With a Content-Length the excess can be seen in the header, while a chunked body reveals it
    // only as the chunks arrive. Both framings are therefore tried at the limit of 1000 and again
    // with the limit one byte lower.
    for (const char* path : {"/sized", "/chunked"}) {
        SCOPED_TRACE(path);
        auto fits = WebRequest::Get(server.Url(path));
        fits->SetMaxBodyBytes(1000);
        Send(fits);
        EXPECT_EQ(fits->result(), Result::Success) << fits->error();

        // A new request is needed, since sending the first one again would only return its
        // finished operation.
        auto tooLarge = WebRequest::Get(server.Url(path));
        tooLarge->SetMaxBodyBytes(999);
        Send(tooLarge);
        EXPECT_EQ(tooLarge->result(), Result::DataProcessingError) << tooLarge->error();
    }
    // HEAD reads no body, so the announced length does not count against the limit.
    auto head = WebRequest::Head(server.Url("/sized"));
    head->SetMaxBodyBytes(10);
    Send(head);
    EXPECT_EQ(head->result(), Result::Success) << head->error();
}

TEST_F(WebRequestTest, RefusesHeadersThatWouldSplitTheRequest)
{
    engine::LogCapture log;
    auto request = WebRequest::Get(server.Url("/file"));

    request->SetRequestHeader("X-Ok", "value");
    // The line break would end this header early and turn the rest of the value into a header of
    // its own, X-Injected.
    request->SetRequestHeader("X-Bad", "value\r\nX-Injected: 1");
    // A header name may not contain a space.
    request->SetRequestHeader("Bad Name", "value");

    EXPECT_EQ(log.Count(engine::LogType::Error), 2u);
}

TEST_F(WebRequestTest, HeaderTooLargeToSendFailsTheRequest)
{
    server.SetRoute("/file", Body("abc"));
    auto request = WebRequest::Get(server.Url("/file"));
    request->SetRequestHeader("X-Large", std::string(70000, 'a'));

    Send(request);

    EXPECT_EQ(request->result(), Result::ConnectionError);
    // The failure comes before the server receives a request, so it is reported like a connection
    // that was not made.
    EXPECT_EQ(server.RequestCount("/file"), 0u);
}

class HttpsTest : public ::testing::Test {
protected:
    ~HttpsTest() override
    {
        // The extra CA is static state of WebRequest and outlives the test. Left in place, it
        // would make the outcome of the tests for refused certificates depend on the order in
        // which they run.
        WebRequest::SetExtraTrustedCaPem({});
        engine::MainThreadQueue::Clear();
    }

    HttpTestServer server{HttpTestServer::Options{.transport = HttpTestServer::Transport::Tls}};
};

TEST_F(HttpsTest, TrustedTestCaGivesTheBody)
{
    server.SetRoute("/file", Body(BinaryBody(200000)));
    WebRequest::SetExtraTrustedCaPem(server.certificatePem());

    auto request = Send(WebRequest::Get(server.Url("/file")));

    EXPECT_EQ(request->result(), Result::Success) << request->error();
    EXPECT_EQ(request->downloadHandler().text(), BinaryBody(200000));
}

TEST_F(HttpsTest, UntrustedCertificateIsAConnectionError)
{
    server.SetRoute("/file", Body("secret"));

    auto request = Send(WebRequest::Get(server.Url("/file")));

    EXPECT_EQ(request->result(), Result::ConnectionError);
    EXPECT_NE(request->error().find("TLS"), std::string::npos) << request->error();
    EXPECT_TRUE(request->downloadHandler().data().empty());
    // The handshake fails before any HTTP text is sent, so the server has no request to count.
    EXPECT_EQ(server.RequestCount("/file"), 0u);
}

TEST_F(HttpsTest, CertificateMustNameTheHost)
{
    // The test certificate names localhost and 127.0.0.1, and no other address.
    HttpTestServer elsewhere{HttpTestServer::Options{.transport = HttpTestServer::Transport::Tls, .address = "127.0.0.2"}};
    elsewhere.SetRoute("/file", Body("secret"));
    server.SetRoute("/file", Body("secret"));
    // PEM texts can simply be joined into one bundle. With both certificates trusted, the host
    // name is the one thing left that can make the second request fail.
    WebRequest::SetExtraTrustedCaPem(server.certificatePem() + elsewhere.certificatePem());

    auto byName = Send(WebRequest::Get("https://localhost:" + std::to_string(server.port()) + "/file"));
    EXPECT_EQ(byName->result(), Result::Success) << byName->error();
    EXPECT_EQ(byName->downloadHandler().text(), "secret");

    auto wrongHost = Send(WebRequest::Get(elsewhere.Url("/file")));
    EXPECT_EQ(wrongHost->result(), Result::ConnectionError);
    EXPECT_NE(wrongHost->error().find("TLS"), std::string::npos) << wrongHost->error();
    EXPECT_EQ(elsewhere.RequestCount("/file"), 0u);
}

} // namespace
