/*
 * Replays starts of the game at chosen local times and checks which reminders
 * MobileNotificationManager leaves scheduled. StartAt replaces the manager as a new launch would,
 * while the scheduled list and the stored settings stay, so a later start sees what an earlier one
 * left. The first start plans seven days of two reminders each; a start more than seven days later
 * replaces them with a single one, once.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "TestWorld.h"
#include "persistence/SaveDate.h"
#include "platform/device/Device.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/services/LocalNotifications.h"
#include "platform/storage/StoredSettings.h"
#include "services/MobileNotificationManager.h"

namespace {

// Every start of the game, each one on the device's local clock at `now`.
class Starts : public ::testing::Test {
  protected:
    TestWorld world;
    LocalDateTime now = SaveDate::Make(2026, 3, 10, 23, 59, 0);

    Starts() {
        // The clock reads now through this fixture, so StartAt moves time just by assigning it,
        // and the destructor must remove the clock before the fixture is gone.
        SaveDate::SetClock([this] { return now; });
    }
    ~Starts() override {
        SaveDate::SetClock(nullptr);
        Device::SetPlatform(RuntimePlatform::LinuxPlayer);
    }

    void StartAt(LocalDateTime when) {
        now = when;
        if (MobileNotificationManager* old = MobileNotificationManager::Instance())
            Destroy(old->gameObject());
        // This frame completes the destruction. Otherwise the old manager could still be the
        // instance and the new one would remove itself as a duplicate.
        world.Frame();
        GameObject::Create("MobileNotificationManager")->AddComponent<MobileNotificationManager>();
        world.Frame();
    }

    static std::vector<std::string> Times() {
        std::vector<std::string> times;
        for (const auto& n : LocalNotifications::scheduled())
            times.push_back(LocalNotifications::FormatTime(n.fireTime));
        return times;
    }
};

TEST_F(Starts, TheFirstStartAt2359SchedulesTheWeekFromTheNextDay) {
    StartAt(now);
    std::vector<std::string> expected;
    // Starting at 23:59 on the 10th, the first day planned is still the 11th, giving 7 days of 2
    // times, 14 entries in rising order.
    for (int day = 11; day <= 17; ++day) {
        expected.push_back(std::to_string(day) + "/03/2026 11:30:00");
        expected.push_back(std::to_string(day) + "/03/2026 17:30:00");
    }
    EXPECT_EQ(Times(), expected);

    const MobileNotificationManager& m = *MobileNotificationManager::Instance();
    for (const LocalNotification& n : LocalNotifications::scheduled()) {
        EXPECT_EQ(n.channel, "haltrun");
        EXPECT_EQ(n.title, "Haltrun");
        EXPECT_EQ(n.smallIcon, "small_icon");
        EXPECT_EQ(n.largeIcon, "large_icon");
        bool dayZ = LocalNotifications::FormatTime(n.fireTime).ends_with("17:30:00");
        // The 17:30 text is fixed, while the 11:30 one may be whichever entry of contents was
        // picked, so only membership can be checked.
        if (dayZ)
            EXPECT_EQ(n.text, MobileNotificationManager::kDayZText);
        else
            EXPECT_NE(std::find(m.contents.begin(), m.contents.end(), n.text), m.contents.end())
                << n.text;
    }
    ASSERT_EQ(LocalNotifications::channels().size(), 1u);
    const NotificationChannel c = LocalNotifications::channels()[0];
    EXPECT_EQ(c.id, "haltrun");
    EXPECT_EQ(c.name, "someID");
    EXPECT_EQ(c.description, "Generic notifications");
    EXPECT_EQ(c.importance, 3);
    EXPECT_TRUE(c.lights && c.vibration);
    EXPECT_FALSE(c.badge || c.bypassDnd);
    EXPECT_EQ(StoredSettings::GetInt("create_time_noti"),
              int(SaveDate::Make(2026, 3, 10, 23, 59, 0).time_since_epoch().count()));
    EXPECT_FALSE(StoredSettings::HasKey("noti_done"));
}

TEST_F(Starts, OnlyAStartPastTheFirstWeekReplacesTheScheduleAndOnlyOnce) {
    // A copy, because StartAt assigns now and the later cases are all measured from the first
    // start.
    const LocalDateTime first = now;
    StartAt(first);
    const std::vector<std::string> week = Times();
    using std::chrono::seconds;
    struct Case {
        const char* what;
        LocalDateTime when;
        std::vector<std::string> schedule;
    };
    // The cases build on each other and must keep this order. 604800 is 7 * 86400, so the limit
    // itself still counts as inside the week and the next second is past it: 17 March 23:59:01,
    // which plans 20 March. Thirty days on, noti_done is already 1 and that entry stays.
    const Case cases[] = {
        {"day 3", first + std::chrono::days(2), week},
        {"exactly 7 days", first + seconds(604800), week},
        {"7 days and 1 s", first + seconds(604801), {"20/03/2026 11:30:00"}},
        // Past the week again, but the replacement is made once only.
        {"after noti_done", first + std::chrono::days(30), {"20/03/2026 11:30:00"}},
    };
    for (const Case& c : cases) {
        StartAt(c.when);
        EXPECT_EQ(Times(), c.schedule) << c.what;
    }
    EXPECT_EQ(StoredSettings::GetInt("noti_done"), 1);
    EXPECT_EQ(LocalNotifications::channels().size(), 1u) << "the reminder's channel is back";
    const auto& texts = MobileNotificationManager::Instance()->contents;
    const std::string after = LocalNotifications::scheduled().at(0).text;
    EXPECT_NE(std::find(texts.begin(), texts.end(), after), texts.end()) << after;
}

// The days are the device's own: on a clock fourteen hours ahead of UTC the
// first reminder is on the local calendar's next day.
TEST_F(Starts, TheDaysFollowTheDevicesTimeZone) {
    const char* old = std::getenv("TZ");
    // Copied because setenv may overwrite the text that getenv points to.
    const std::string saved = old ? old : "";
    // POSIX writes the offset with the opposite sign, so -14 means fourteen hours ahead of UTC.
    setenv("TZ", "<+14>-14", 1);
    tzset();
    SaveDate::SetClock(nullptr);
    GameObject::Create("MobileNotificationManager")->AddComponent<MobileNotificationManager>();
    world.Frame();
    const int64_t utc = std::time(nullptr);
    if (old)
        setenv("TZ", saved.c_str(), 1);
    else
        unsetenv("TZ");
    // The zone is restored before the assertions, since a failing ASSERT would return early and
    // leave it changed for later tests.
    tzset();

    const int64_t local = MobileNotificationManager::Instance()->CurrentTimeInSecond;
    // The two clocks are read one after the other, hence the tolerance of 2 seconds.
    EXPECT_NEAR(double(local - utc), 14 * 3600, 2);
    using namespace std::chrono;
    const local_days tomorrow = floor<days>(local_seconds(seconds(local))) + days(1);
    const std::vector<std::string> times = Times();
    ASSERT_EQ(times.size(), 14u);
    EXPECT_EQ(times[0], SaveDate::Format(tomorrow + hours(11) + minutes(30)));
}

TEST_F(Starts, TheEditorSchedulesNothing) {
    Device::SetPlatform(RuntimePlatform::LinuxEditor);
    StartAt(now);
    EXPECT_TRUE(LocalNotifications::scheduled().empty());
    EXPECT_FALSE(StoredSettings::HasKey("create_time_noti"));
}

TEST_F(Starts, ASecondManagerRemovesItselfAndSchedulesNothingMore) {
    StartAt(now);
    Ref<GameObject> second(GameObject::Create("MobileNotificationManager (2)"));
    second->AddComponent<MobileNotificationManager>();
    world.Frame();
    EXPECT_FALSE(second);
    EXPECT_EQ(LocalNotifications::scheduled().size(), 14u);
}

}  // namespace
