/*
 * Drives HttpClient against a real server on the loopback interface, from the request to the
 * completion. Requests go out from the test's thread, and FrameUntil runs frames so that
 * main-thread completions can be delivered. Worker completions run on another thread, so what they
 * share with the test is atomic or published through an atomic.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "LocalHttpServer.h"
#include "TestWorld.h"
#include "platform/engine/Application.h"
#include "platform/json/Json.h"
#include "platform/services/HttpClient.h"
#include "platform/services/HttpWorker.h"

namespace {

class HttpClientTest : public ::testing::Test {
  protected:
    void SetUp() override { HttpClient::SetLoopbackOnly(true); }

    // Sends a GET whose reply lands in the returned slot.
    std::shared_ptr<std::optional<HttpResponse>> Get(const std::string& url,
                                                     HttpRequestOptions options = {}) {
        // The callback and the caller share the slot, so a reply that lands after a test has given
        // up still writes to live memory.
        auto slot = std::make_shared<std::optional<HttpResponse>>();
        HttpClient::Get(
            url, [slot](const HttpResponse& r) { *slot = r; }, HttpCompletion::MainThread, options);
        return slot;
    }

    // Declared before the server, so the server is destroyed first and the world after it.
    TestWorld world;
    LocalHttpServer server;
};

TEST_F(HttpClientTest, AReplyArrivesOnTheMainThreadDuringALaterFrame) {
    // The padded value must come back trimmed, and a Date that is no date must not fail the reply.
    // Header names are looked up without regard to case.
    server.Reply("/hello", 200, "hi there", {{"X-Thing", " one "}, {"Date", "today"}});
    std::optional<HttpResponse> reply;
    std::thread::id ranOn;
    HttpClient::Get(server.url("/hello"), [&](const HttpResponse& r) {
        reply = r;
        ranOn = std::this_thread::get_id();
    });
    EXPECT_FALSE(reply) << "a completion never runs inside Get";
    ASSERT_TRUE(FrameUntil(world, [&] { return reply.has_value(); }));
    EXPECT_EQ(ranOn, std::this_thread::get_id());
    EXPECT_TRUE(reply->ok()) << reply->error;
    EXPECT_EQ(reply->status, 200);
    EXPECT_EQ(reply->body, "hi there");
    ASSERT_NE(reply->header("X-THING"), nullptr);
    EXPECT_EQ(*reply->header("x-thing"), "one");
    EXPECT_EQ(reply->header("missing"), nullptr);
    EXPECT_EQ(world.engine().GetSystem<HttpWorker>()->pendingCount(), 0u);
}

TEST_F(HttpClientTest, RedirectsAreFollowedAndOnlyTheFinalHeadersKept) {
    // Location is a bare path, so it has to be resolved against the server that sent the redirect.
    server.Reply("/old", 302, "", {{"Location", "/new"}, {"X-Old", "1"}});
    server.Reply("/new", 200, "moved", {{"X-New", "1"}});
    auto reply = Get(server.url("/old"));
    ASSERT_TRUE(FrameUntil(world, [&] { return reply->has_value(); }));
    EXPECT_EQ((*reply)->body, "moved");
    EXPECT_NE((*reply)->header("x-new"), nullptr);
    EXPECT_EQ((*reply)->header("x-old"), nullptr);
}

TEST_F(HttpClientTest, FailuresSayWhyAndRunTogether) {
    // 64 * 1024 is the 65536 named in the expected errors. /huge is one byte over it with its
    // length announced; /huge-chunked sends 196608 bytes without a length, so the limit must also
    // be applied while the body arrives.
    const size_t cap = 64 * 1024;
    server.Reply("/broken", 500, "oops");
    server.Reply("/huge", 200, std::string(cap + 1, 'x'));
    server.Reply("/huge-chunked", 200, std::string(3 * cap, 'x'), {}, true);
    struct Case {
        const char* name;
        std::string url;
        std::string error;  // a part of the expected error text
        long status;
    } cases[] = {
        {"HTTP 500", server.url("/broken"), "HTTP 500", 500},
        {"refused", "http://127.0.0.1:" + std::to_string(LocalHttpServer::RefusedPort()) + "/", "",
         0},
        {"over the cap with a length", server.url("/huge"), "larger than 65536 bytes", 200},
        {"over the cap in chunks", server.url("/huge-chunked"), "larger than 65536 bytes", 200},
        {"an unknown scheme", "gopher://127.0.0.1/", "", 0},
        {"a missing file", "file:///no/such/file.json", "cannot read /no/such/file.json", 0},
        {"a host beyond the loopback", "http://example.invalid/", "only loopback", 0},
    };
    std::vector<std::shared_ptr<std::optional<HttpResponse>>> replies;
    // All requests are sent before the first frame runs. Each has 3 seconds, within the 5 that
    // FrameUntil waits by default, so one that hangs can still report its own timeout.
    for (const Case& c : cases) replies.push_back(Get(c.url, {3.0, cap}));
    ASSERT_TRUE(FrameUntil(world, [&] {
        for (auto& r : replies)
            if (!r->has_value()) return false;
        return true;
    }));
    for (size_t i = 0; i < replies.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        const HttpResponse& r = **replies[i];
        EXPECT_FALSE(r.ok());
        EXPECT_NE(r.error.find(cases[i].error), std::string::npos) << r.error;
        // The status is kept even when the request fails: an oversized reply is not ok() but still
        // says 200, while 0 means that no HTTP status was received.
        EXPECT_EQ(r.status, cases[i].status);
        EXPECT_LE(r.body.size(), cap);
    }
}

TEST_F(HttpClientTest, ASilentServerTimesOutWhileFramesGoOn) {
    server.Reply("/slow", 200, "late");
    server.Hold();
    auto reply = Get(server.url("/slow"), {0.3, 1024});
    int frames = 0;
    // The comma expression counts one frame for each time the condition is checked, then yields
    // whether the reply is there.
    ASSERT_TRUE(FrameUntil(world, [&] { return ++frames, reply->has_value(); }));
    EXPECT_GT(frames, 5) << "frames ran while the request waited";
    EXPECT_FALSE((*reply)->ok());
    EXPECT_NE((*reply)->error.find("timed out"), std::string::npos) << (*reply)->error;
}

TEST_F(HttpClientTest, FileUrlsReadAbsolutePathsAndPathsInTheContentFolder) {
    std::filesystem::path folder = world.dataFolder();
    // The temporary stream closes at the end of this statement, so the file is complete before a
    // request reads it.
    std::ofstream(folder / "doc.json") << "{\"a\": 1}";
    Application::SetContentPath(folder.string());
    auto absolute = Get("file://" + (folder / "doc.json").string());
    auto relative = Get("file://doc.json");
    // The document is 8 bytes long, so a cap of 4 must fail: the size limit holds for files as
    // well as for HTTP.
    auto capped = Get("file://doc.json", {3.0, 4});
    ASSERT_TRUE(FrameUntil(world, [&] { return relative->has_value() && capped->has_value(); }));
    ASSERT_TRUE(absolute->has_value());
    for (auto* r : {&**absolute, &**relative}) {
        EXPECT_TRUE(r->ok()) << r->error;
        EXPECT_EQ(r->status, 200);
        EXPECT_EQ(r->body, "{\"a\": 1}");
    }
    EXPECT_NE((*capped)->error.find("larger than 4 bytes"), std::string::npos);
}

TEST_F(HttpClientTest, ACancelledRequestNeverCompletesOnEitherThread) {
    server.Reply("/ok", 200, "fine");
    std::atomic<int> calls{0};
    for (HttpCompletion where : {HttpCompletion::MainThread, HttpCompletion::WorkerThread}) {
        HttpRequestId id = HttpClient::Get(
            server.url("/ok"), [&](const HttpResponse&) { ++calls; }, where);
        HttpClient::Cancel(id);
    }
    // GetParsed returns an id as Get does, and cancelling it must hold back the completion that
    // takes the parsed value.
    HttpClient::Cancel(HttpClient::GetParsed<int>(
        server.url("/ok"), [](const HttpResponse&) { return 1; }, [&](int&) { ++calls; }));
    // Sent after the cancelled requests, this one shows that the worker is still serving. The
    // extra step after it gives a stray completion one more frame to appear before the count is
    // read.
    auto control = Get(server.url("/ok"));
    ASSERT_TRUE(FrameUntil(world, [&] { return control->has_value(); }));
    world.Step(0.1);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(world.engine().GetSystem<HttpWorker>()->pendingCount(), 0u);
}

TEST_F(HttpClientTest, WorkerCompletionsRunOffTheMainThread) {
    server.Reply("/ok", 200, "fine");
    std::atomic<bool> done{false};
    std::thread::id ranOn;
    HttpClient::Get(
        server.url("/ok"),
        [&](const HttpResponse&) {
            // Must be written before done is set: the atomic store publishes it to the main
            // thread, which reads ranOn only after seeing done.
            ranOn = std::this_thread::get_id();
            done = true;
        },
        HttpCompletion::WorkerThread);
    ASSERT_TRUE(FrameUntil(world, [&] { return done.load(); }));
    EXPECT_NE(ranOn, std::this_thread::get_id());
}

// A megabyte of nesting is read on the worker; the frame only gets the result.
TEST_F(HttpClientTest, AParsedGetReadsTheReplyOffTheMainThread) {
    const size_t depth = 512 * 1024;
    server.Reply("/nested", 200, std::string(depth, '[') + std::string(depth, ']'));
    std::thread::id readOn, doneOn;
    std::optional<size_t> read;
    HttpClient::GetParsed<size_t>(
        server.url("/nested"),
        [&readOn](const HttpResponse& reply) {
            readOn = std::this_thread::get_id();
            Json doc = Json::parse(reply.body, nullptr, false);
            size_t levels = 0;
            // Walks down in a loop, since recursion half a million levels deep could exhaust the
            // stack. The innermost array is empty and ends the loop uncounted, hence the + 1:
            // "[[]]" counts 1 and returns 2. A reply that is not an array gives 0.
            for (const Json* j = &doc; j->is_array() && !j->empty(); j = &(*j)[0]) ++levels;
            return doc.is_array() ? levels + 1 : 0;
        },
        [&](size_t& levels) {
            doneOn = std::this_thread::get_id();
            read = levels;
        });
    ASSERT_TRUE(FrameUntil(
        world, [&] { return read.has_value(); }, 30));
    EXPECT_NE(readOn, std::this_thread::get_id());
    EXPECT_EQ(doneOn, std::this_thread::get_id());
    EXPECT_EQ(*read, depth);
}

TEST_F(HttpClientTest, AnEngineThatEndsDropsItsOpenRequests) {
    server.Reply("/slow", 200, "late");
    server.Hold();
    std::atomic<int> calls{0};
    {
        TestWorld other;
        HttpClient::Get(server.url("/slow"), [&](const HttpResponse&) { ++calls; });
        HttpClient::Get(
            server.url("/slow"), [&](const HttpResponse&) { ++calls; },
            HttpCompletion::WorkerThread);
        // Waits until both requests have reached the server, so that they are truly open when the
        // inner world ends. The replies are released only after that, and calls outlives the world
        // whose callbacks refer to it.
        ASSERT_TRUE(FrameUntil(other, [&] { return server.hits("/slow") == 2; }));
    }
    server.Release();
    EXPECT_EQ(calls, 0);
}

TEST(HttpDate, EveryHttpFormReadsAndOtherTextsDoNot) {
    const int64_t oct1 = 1727776800;  // 2024-10-01 10:00:00 UTC
    // The same moment in the three forms HTTP allows. The second has a two-digit year, and the
    // third names no zone but is still read as UTC.
    for (const char* text : {"Tue, 01 Oct 2024 10:00:00 GMT", "Tuesday, 01-Oct-24 10:00:00 GMT",
                             "Tue Oct  1 10:00:00 2024"})
        EXPECT_EQ(HttpClient::ParseDate(text), oct1) << text;
    for (const char* text : {"", "garbage", "Thu, 32 Foo 2024 99:99:99 GMT", "12"})
        EXPECT_EQ(HttpClient::ParseDate(text), std::nullopt) << text;
}

}  // namespace
