/*
 * Runs the network time check against local HTTP servers and compares the seconds it reports with
 * the gap between a saved date and a fixed network date. Check asks the date server first and
 * turns to the world-time service when that server has no address, cannot be reached or answers
 * with an error status; a reply that arrives but cannot be read ends the check without a second
 * try. The callback runs only on success, so tests tell the failures apart by the log.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "LocalHttpServer.h"
#include "TestWorld.h"
#include "persistence/SaveDate.h"
#include "platform/engine/Application.h"
#include "platform/engine/LogCapture.h"
#include "platform/json/Json.h"
#include "platform/services/HttpClient.h"
#include "services/NetworkTime.h"

namespace {

const int64_t kNetworkNow = 1727776800;  // 2024-10-01 10:00:00 UTC
const char* kNetworkDate = "Tue, 01 Oct 2024 10:00:00 GMT";
// Noon at +02:00 is 10:00 UTC, the same moment as kNetworkNow, so both services lead to the same
// count of seconds; the fraction is dropped.
const char* kWorldTime = R"({"datetime": "2024-10-01T12:00:00.654321+02:00"})";

// The saved offline date `seconds` before the network's time.
std::string SavedBefore(int64_t seconds) {
    // ToLocal turns the UTC count into the local form that saved dates use. A negative argument
    // gives a date ahead of the network: -600 is ten minutes later.
    return SaveDate::Format(NetworkTime::ToLocal(kNetworkNow - seconds));
}

// A date server on "/" and a world-time service on "/api/ip" of one local
// server, named by a services.json of their own.
class NetworkTimeTest : public ::testing::Test {
  protected:
    void SetUp() override {
        HttpClient::SetLoopbackOnly(true);
        UseServers(server.url("/"), server.url(""));
    }

    // May be called again within a test: the file is overwritten, and the next Run makes a new
    // NetworkTime that works from the new addresses.
    void UseServers(const std::string& url, const std::string& worldTimeHost) {
        std::string folder = world.dataFolder() + "/content";
        std::filesystem::create_directories(folder);
        std::ofstream(folder + "/services.json")
            << Json{{"networkTime", {{"url", url}, {"worldTimeHost", worldTimeHost}}}}.dump();
        Application::SetContentPath(folder);
    }

    std::string Refused() {
        return "http://127.0.0.1:" + std::to_string(LocalHttpServer::RefusedPort());
    }

    // Runs one check to its end; the seconds it reported, if any.
    std::optional<int64_t> Run(const std::string& saved = SavedBefore(3600)) {
        std::optional<int64_t> seconds;
        NetworkTime check;
        // The callback writes to a local variable, so it must not run after this method returns;
        // the check is declared after that variable and is destroyed first.
        check.Check(saved, [&](int64_t s) { seconds = s; });
        EXPECT_TRUE(FrameUntil(world, [&] { return !check.running(); }));
        return seconds;
    }

    // Members are destroyed in reverse order, so the server outlives the world that runs requests
    // against it.
    LocalHttpServer server;
    TestWorld world;
    LogCapture log;
};

TEST_F(NetworkTimeTest, TheDateHeaderGivesTheSecondsSinceTheSavedTimeAtLeastOne) {
    server.Reply("/", 200, "home", {{"Date", kNetworkDate}});
    EXPECT_EQ(Run(SavedBefore(3600)), 3600);
    // No time passed, or time running backwards, is reported as 1: the results for 0 and -600 are
    // raised, not passed on as they are.
    EXPECT_EQ(Run(SavedBefore(0)), 1);
    EXPECT_EQ(Run(SavedBefore(-600)), 1) << "a saved time ahead of the network";
    EXPECT_EQ(server.hits("/api/ip"), 0);
}

TEST_F(NetworkTimeTest, AFailingDateServerFallsBackToTheWorldTimeService) {
    // The failing reply still has a valid Date header, so the test shows that the status decides
    // and the header is not used.
    server.Reply("/broken", 500, "", {{"Date", kNetworkDate}});
    server.Reply("/api/ip", 200, kWorldTime);
    for (const std::string& url : {server.url("/broken"), Refused() + "/"}) {
        SCOPED_TRACE(url);
        UseServers(url, server.url(""));
        LogCapture attempt;
        EXPECT_EQ(Run(), 3600);
        EXPECT_TRUE(attempt.Contains(LogLevel::Info, "Get Time Error: "));
    }
}

TEST_F(NetworkTimeTest, WithNoServiceAnsweringTheCheckLogsAndReportsNothing) {
    server.Reply("/broken", 500, "");
    // This body would parse, but behind a 500 it must not be used.
    server.Reply("/api/ip", 500, kWorldTime);
    struct Case {
        std::string url, host, logged;
    } cases[] = {{server.url("/broken"), server.url(""), "Error: HTTP 500"},
                 {Refused() + "/", Refused(), "Error: "}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.host);
        UseServers(c.url, c.host);
        LogCapture attempt;
        EXPECT_EQ(Run(), std::nullopt);
        EXPECT_TRUE(attempt.Contains(LogLevel::Info, "Get Time Error: "));
        EXPECT_TRUE(attempt.Contains(LogLevel::Info, c.logged));
    }
}

TEST_F(NetworkTimeTest, UnreadableRepliesEndTheCheckWithTheirErrors) {
    struct Case {
        const char* name;
        LocalHttpServer::Headers date;
        std::string worldTimeBody;
        std::string saved;
        std::string logged;
    } cases[] = {
        {"a malformed date header",
         {{"Date", "Thu, 32 Foo 2024 99:99:99 GMT"}},
         kWorldTime,
         SavedBefore(60),
         "GetTimeError: "},
        {"no date header", {}, kWorldTime, SavedBefore(60), "GetTimeError: "},
        {"a broken saved time",
         {{"Date", kNetworkDate}},
         kWorldTime,
         "31/02/2024 10:00:00",
         "GetTimeError: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A server of its own gives each case a hit count that starts at zero.
        LocalHttpServer own;
        own.Reply("/", 200, "home", c.date);
        own.Reply("/api/ip", 200, c.worldTimeBody);
        UseServers(own.url("/"), own.url(""));
        LogCapture attempt;
        EXPECT_EQ(Run(c.saved), std::nullopt);
        EXPECT_TRUE(attempt.Contains(LogLevel::Error, c.logged));
        EXPECT_EQ(own.hits("/api/ip"), 0) << "no fallback after a reply that cannot be read";
    }
}

TEST_F(NetworkTimeTest, UnreadableWorldTimeRepliesAreErrorsToo) {
    // Three ways to be unreadable: text that is not JSON, a datetime that is no date, and a
    // document without the field.
    for (const char* body : {"not json", R"({"datetime": "yesterday"})", R"({"utc": 1})"}) {
        SCOPED_TRACE(body);
        LocalHttpServer own;
        own.Reply("/api/ip", 200, body);
        UseServers(Refused() + "/", own.url(""));
        LogCapture attempt;
        EXPECT_EQ(Run(), std::nullopt);
        EXPECT_TRUE(attempt.Contains(LogLevel::Error, "GetWorldTimeError: "));
    }
}

TEST_F(NetworkTimeTest, ANetworkDateOutsideTheSaneYearsFailsTheCheck) {
    struct Case {
        const char* name;
        std::string date;      // the date server's header; empty: it fails
        std::string datetime;  // the world-time service's field
        std::optional<int64_t> seconds;
        const char* logged;
    } cases[] = {
        {"a date header in 9999", "Fri, 31 Dec 9999 23:59:59 GMT", "", std::nullopt,
         "GetTimeError: "},
        {"a date header in 1900", "Mon, 01 Jan 1900 00:00:00 GMT", "", std::nullopt,
         "GetTimeError: "},
        {"a world time in 9999", "", "9999-12-31T23:59:59Z", std::nullopt, "GetWorldTimeError: "},
        {"a world time in 1900", "", "1900-01-01T00:00:00Z", std::nullopt, "GetWorldTimeError: "},
        {"a sane date", kNetworkDate, "", 3600, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LocalHttpServer own;
        // An empty date makes the date server fail, which moves the case to the world-time branch;
        // otherwise the date header decides.
        own.Reply("/", c.date.empty() ? 500 : 200, "", {{"Date", c.date}});
        own.Reply("/api/ip", 200, Json{{"datetime", c.datetime}}.dump());
        UseServers(own.url("/"), own.url(""));
        LogCapture attempt;
        EXPECT_EQ(Run(SavedBefore(3600)), c.seconds);
        if (c.logged) {
            EXPECT_TRUE(attempt.Contains(LogLevel::Error, c.logged));
            EXPECT_TRUE(attempt.Contains(LogLevel::Error, "outside the years 2000 to 2100"));
        }
    }
}

// A hostile server's texts reach the log short and printable: no forged
// lines, no terminal escape codes.
TEST_F(NetworkTimeTest, ServerTextIsLoggedAsAShortPrintableExcerpt) {
    // A header cannot hold a line break; a JSON text can.
    const std::string escapes = "\x1b[2J\x1b]0;title\x07";
    // The line break followed by a prefix the check itself logs would look like a separate entry
    // if it were written unchanged.
    const std::string hostile = escapes + "\r\nGetTimeError: forged line\n";
    const std::string padding(8 * 1024, 'x');
    struct Case {
        const char* name;
        std::string date;
        std::string worldTimeBody;
    } cases[] = {
        {"a date header", "Mon, 01 Jan 1900 00:00:00 GMT" + escapes + padding, ""},
        {"a datetime that is no date", "",
         Json{{"datetime", hostile + std::string(900 * 1024, 'x')}}.dump()},
        {"a datetime out of the years", "",
         Json{{"datetime", "9999-12-31T23:59:59Z" + hostile + padding}}.dump()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LocalHttpServer own;
        own.Reply("/", c.date.empty() ? 500 : 200, "", {{"Date", c.date}});
        own.Reply("/api/ip", 200, c.worldTimeBody);
        UseServers(own.url("/"), own.url(""));
        LogCapture attempt;
        EXPECT_EQ(Run(), std::nullopt);
        // An empty log would pass the loop below without checking anything.
        ASSERT_FALSE(attempt.entries().empty());
        for (const LogEntry& entry : attempt.entries()) {
            EXPECT_LT(entry.message.size(), 200u) << entry.message.substr(0, 300);
            // Printable ASCII is 0x20 to 0x7E. Where char is signed, bytes from 0x80 up are
            // negative and fail the first comparison; where it is unsigned they fail the second.
            for (char ch : entry.message)
                ASSERT_TRUE(ch >= 0x20 && ch < 0x7F) << "byte " << int(ch) << " in the log";
        }
    }
}

// The shipped settings name no server: the check reads as offline, quietly.
TEST_F(NetworkTimeTest, EmptyAddressesMeanNoServerAndNoError) {
    // The service is up and would answer, so a missing result in the first block comes from the
    // empty address.
    server.Reply("/api/ip", 200, kWorldTime);
    {
        UseServers("", "");
        LogCapture attempt;
        EXPECT_EQ(Run(), std::nullopt);
        for (const LogEntry& entry : attempt.entries()) {
            EXPECT_EQ(entry.level, LogLevel::Info) << entry.message;
            EXPECT_EQ(entry.message.find("Error"), std::string::npos) << entry.message;
        }
    }
    {
        UseServers("", server.url(""));
        LogCapture attempt;
        EXPECT_EQ(Run(), 3600) << "an empty date server goes straight to the world-time host";
        EXPECT_FALSE(attempt.Contains("Error"));
    }
    EXPECT_EQ(server.hits("/"), 0);
}

TEST_F(NetworkTimeTest, DestroyingACheckInFlightCancelsIt) {
    server.Reply("/", 200, "home", {{"Date", kNetworkDate}});
    server.Hold();
    bool called = false;
    {
        NetworkTime check;
        check.Check(SavedBefore(60), [&](int64_t) { called = true; });
        // Waiting for the hit makes sure the request is really on its way when check goes out of
        // scope; before that the test would prove nothing.
        ASSERT_TRUE(FrameUntil(world, [&] { return server.hits("/") == 1; }));
    }
    server.Release();
    // Frames after the release give a late reply its chance to call back.
    world.Step(0.2);
    EXPECT_FALSE(called);
}

TEST(IsoDateTime, OffsetsAreAppliedAndBadTextsRefused) {
    LocalDateTime oct1 = NetworkTime::ToLocal(kNetworkNow);
    // All four are 10:00 UTC: 12:00 less 2 hours, and 05:30 plus 4:30. Fractions of a second are
    // dropped.
    for (const char* text : {"2024-10-01T10:00:00Z", "2024-10-01T12:00:00.5+02:00",
                             "2024-10-01T05:30:00-04:30", "2024-10-01 10:00:00.000000+00:00"})
        EXPECT_EQ(NetworkTime::ParseIsoDateTime(text), oct1) << text;
    // Without an offset the text is taken as local time as it stands.
    EXPECT_EQ(NetworkTime::ParseIsoDateTime("2024-10-01T10:00:00"),
              SaveDate::Make(2024, 10, 1, 10));
    // Month 13, hour 24, a one-digit offset, a point without digits and text after the Z are each
    // refused, as are texts that lack a time.
    for (const char* text :
         {"", "x", "2024-10-01", "2024-13-01T00:00:00Z", "2024-10-01T24:00:00Z",
          "2024-10-01T10:00:00+2", "2024-10-01T10:00:00.Z", "2024-10-01T10:00:00Zulu"})
        EXPECT_EQ(NetworkTime::ParseIsoDateTime(text), std::nullopt) << text;
}

}  // namespace
