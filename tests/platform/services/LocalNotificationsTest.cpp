/*
 * Checks the notification schedule: how it is stored on disk, what ShowDue does with it, and how
 * its time format is read. The tests work in a TestWorld and register a channel before sending to
 * it. Times pass through ParseTime and FormatTime, and tests that need a moment relative to the
 * present start from LocalNow.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "TestWorld.h"
#include "platform/engine/LogCapture.h"
#include "platform/json/Json.h"
#include "platform/services/LocalNotifications.h"

namespace fs = std::filesystem;

namespace {

NotificationChannel Channel(const std::string& id) {
    NotificationChannel c;
    c.id = id;
    c.name = "name";
    c.description = "about";
    return c;
}

// The channel is always "c", so a test must register that one before sending the result.
LocalNotification At(const std::string& when, const std::string& text = "hello") {
    LocalNotification n;
    n.channel = "c";
    n.title = "T";
    n.text = text;
    EXPECT_TRUE(LocalNotifications::ParseTime(when, n.fireTime)) << when;
    return n;
}

// Records the texts shown while it lives. The presenter captures this, so the destructor has to
// clear it, or a later ShowDue would call into a dead object.
struct PresenterProbe {
    std::vector<std::string> shown;
    PresenterProbe() {
        LocalNotifications::SetPresenter(
            [this](const LocalNotification& n) { shown.push_back(n.text); });
    }
    ~PresenterProbe() { LocalNotifications::SetPresenter(nullptr); }
};

TEST(LocalNotifications, TheScheduleIsKeptOnDiskAndCancelAllEmptiesIt) {
    TestWorld world;
    LogCapture log;
    LocalNotifications::RegisterChannel(Channel("c"));
    LocalNotifications::Send(At("01/02/2026 11:30:00", "text with \"quotes\" and $(sh)"));
    LocalNotifications::Send(At("02/02/2026 17:30:00"));
    // Valid but for its channel, so the unknown id alone is why it is logged and left out of the
    // two stored entries.
    LocalNotification stray = At("02/02/2026 17:30:00");
    stray.channel = "unknown";
    LocalNotifications::Send(stray);
    EXPECT_TRUE(log.Contains("no channel \"unknown\""));

    std::ifstream in(LocalNotifications::path());
    Json doc = Json::parse(in);
    ASSERT_EQ(doc["scheduled"].size(), 2u);
    EXPECT_EQ(doc["scheduled"][0]["fire_time"], "01/02/2026 11:30:00");
    EXPECT_EQ(doc["scheduled"][0]["text"], "text with \"quotes\" and $(sh)");
    EXPECT_FALSE(fs::exists(LocalNotifications::path() + ".tmp"));

    LocalNotifications::CancelAllScheduled();
    EXPECT_TRUE(LocalNotifications::scheduled().empty());
    EXPECT_EQ(LocalNotifications::channels().size(), 1u) << "cancelling keeps the channel";
}

// The window shows what comes due while it runs, once; what came due before
// it started leaves the schedule unshown.
TEST(LocalNotifications, DueOnesAreShownOnceInTheWindowAndOnlyRecordedWithout) {
    TestWorld world;
    LocalNotifications::RegisterChannel(Channel("c"));
    const int64_t now = LocalNotifications::LocalNow();
    auto at = [](int64_t t) { return LocalNotifications::FormatTime(t); };
    LocalNotifications::Send(At(at(now + 7200), "later"));
    LocalNotifications::Send(At(at(now + 60), "due"));
    LocalNotifications::Send(At(at(now - 3600), "missed"));

    // With now + 120 as the time, "due" (+60) and "missed" (-3600) have both come due and "later"
    // (+7200) has not. Without a presenter all three stay.
    LocalNotifications::ShowDue(now + 120);
    EXPECT_EQ(LocalNotifications::scheduled().size(), 3u) << "no presenter: only recorded";

    PresenterProbe probe;
    LocalNotifications::ShowDue(now + 120);
    // The second call must show nothing: "due" left the schedule when it was shown.
    LocalNotifications::ShowDue(now + 120);
    EXPECT_EQ(probe.shown, std::vector<std::string>{"due"});
    ASSERT_EQ(LocalNotifications::scheduled().size(), 1u);
    EXPECT_EQ(LocalNotifications::scheduled()[0].text, "later");
}

TEST(LocalNotifications, AnUnreadableScheduleIsKeptAsideAndStartsEmpty) {
    TestWorld world;
    LogCapture log;
    // The first text is not JSON at all. The second parses but its entry has a number for text, so
    // the shape of the data must be checked too.
    for (const char* broken : {"{not json", R"({"channels":[],"scheduled":[{"text":1}]})"}) {
        {
            // The inner scope closes the stream, so the text is on disk before scheduled() reads
            // it.
            std::ofstream out(LocalNotifications::path());
            out << broken;
        }
        EXPECT_TRUE(LocalNotifications::scheduled().empty()) << broken;
        EXPECT_FALSE(fs::exists(LocalNotifications::path())) << broken;
    }
    int aside = 0;
    // Adds 1 for each matching name. Both files are set aside in quick succession, so their names
    // must differ or one would replace the other.
    for (const auto& e : fs::directory_iterator(world.dataFolder()))
        aside += e.path().filename().string().starts_with("notifications.json.unreadable-");
    EXPECT_EQ(aside, 2) << "each broken file is kept";
    EXPECT_TRUE(log.Contains("could not be read"));
}

TEST(LocalNotifications, FireTimesReadBackOnlyInTheirPattern) {
    int64_t t = 0;
    ASSERT_TRUE(LocalNotifications::ParseTime("29/02/2028 23:59:59", t));
    EXPECT_EQ(LocalNotifications::FormatTime(t), "29/02/2028 23:59:59");
    // In turn: a day February lacks, a day with one digit, an hour past 23 and a trailing
    // character. The first must be refused, not rolled over into March.
    for (const char* bad : {"30/02/2027 11:30:00", "1/02/2027 11:30:00", "01/02/2027 24:00:00",
                            "01/02/2027 11:30:00x"})
        EXPECT_FALSE(LocalNotifications::ParseTime(bad, t)) << bad;
}

}  // namespace
