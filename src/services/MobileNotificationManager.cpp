/*
 * Schedules local reminders from `Start`, working from two stored settings: the time of the first
 * start and whether the follow-up was made. The first start clears old notifications and queues a
 * week of them; a start after that week swaps them for a single one. Each reminder passes through
 * `FireTime` for its date and `CreateNotification` for its content, after its channel has been
 * registered.
 */
#include "services/MobileNotificationManager.h"

#include <chrono>

#include "persistence/DataLoader.h"
#include "platform/device/Device.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Rng.h"
#include "platform/services/LocalNotifications.h"
#include "platform/storage/StoredSettings.h"

Ref<MobileNotificationManager> MobileNotificationManager::instance;

namespace {
constexpr const char* kCreateTimeKey = "create_time_noti";
constexpr const char* kDoneKey = "noti_done";
}  // namespace

void MobileNotificationManager::Awake() {
    if (instance && instance.get() != this) {
        Destroy(gameObject());
        return;
    }
    instance = this;
    DontDestroyOnLoad(gameObject());
}

void MobileNotificationManager::Start() {
    // `Awake` has already asked for the duplicate's destruction, but its `Start` can still run and
    // would otherwise handle the schedule a second time.
    if (instance.get() != this) return;  // a duplicate, destroyed at the end of this frame
    CurrentTimeInSecond = static_cast<int>(SaveDate::Now().time_since_epoch().count());
    if (Device::isEditor()) return;
    if (!StoredSettings::HasKey(kCreateTimeKey)) {
        CancelAllScheduledNotifications();
        // The time is saved before the reminders are queued, so later starts find the key and skip
        // this block.
        StoredSettings::SetInt(kCreateTimeKey, CurrentTimeInSecond);
        StoredSettings::Save();
        for (int offset = 1; offset <= 7; ++offset) {
            CreateNotifycation(1, offset);
            // With `dayOpen_DayZ` at 3, the Day Z reminder is added for offsets 2 to 7, while the
            // ordinary one covers 1 to 7.
            if (offset >= DataLoader::dayOpen_DayZ - 1) CreateNotificationDayZ(offset);
        }
    }
    int created = StoredSettings::GetInt(kCreateTimeKey, CurrentTimeInSecond);
    // On the first start the difference is 0, so the method ends here. With a first start at
    // 1000000, the follow-up begins with a start at 1604801 or later, and the done flag keeps it
    // to one time. The subtraction is done in 64 bits so that it cannot overflow an int.
    if (int64_t(CurrentTimeInSecond) - created < kWeekPassed ||
        StoredSettings::GetInt(kDoneKey) != 0)
        return;
    CancelAllScheduledNotifications();
    StoredSettings::SetInt(kDoneKey, 1);
    StoredSettings::Save();
    CreateNotifycation(3, 3);
}

LocalDateTime MobileNotificationManager::FireTime(int dayOffset, int hour, int minute) const {
    using namespace std::chrono;
    LocalDateTime now{seconds(CurrentTimeInSecond)};
    // Rounding down to midnight makes the offset count calendar days, not spans of 24 hours. From
    // 23:00 with offset 1, an 11:30 reminder is 12.5 hours away; from 01:00 it is 34.5.
    local_days date = floor<days>(now + days(dayOffset));
    return date + hours(hour) + minutes(minute);
}

void MobileNotificationManager::CreateNotifycation(int interval, int dayOffset) {
    RegisterChannel();
    // A generator of its own, so that scheduling leaves the engine's seeded
    // draws (matches, bots, replays) as they are.
    static Rng texts(static_cast<uint64_t>(CurrentTimeInSecond));
    // The generator is static, so it is seeded at the first call and each later reminder takes its
    // next draw. The same text can come up more than once.
    const std::string& text = contents[static_cast<size_t>(texts.Range(0, int(contents.size())))];
    CreateNotification(text, FireTime(dayOffset, 11, 30), interval);
}

void MobileNotificationManager::CreateNotificationDayZ(int dayOffset) {
    RegisterChannel();
    CreateNotification(kDayZText, FireTime(dayOffset, 17, 30), 1);
}

void MobileNotificationManager::CreateNotification(const std::string& text, LocalDateTime fireTime,
                                                   int /*interval*/) {
    LocalNotification n;
    n.channel = kChannel;
    n.title = kTitle;
    n.text = text;
    n.smallIcon = "small_icon";
    n.largeIcon = "large_icon";
    n.style = "big_text";
    // Passed as seconds on the local clock, the same scale as `CurrentTimeInSecond`, not as UTC.
    n.fireTime = fireTime.time_since_epoch().count();
    LocalNotifications::Send(n);
}

void MobileNotificationManager::RegisterChannel() {
    NotificationChannel c;
    c.id = kChannel;
    c.name = "someID";
    c.description = "Generic notifications";
    c.importance = 3;
    c.lights = true;
    c.vibration = true;
    c.badge = false;
    c.bypassDnd = false;
    c.lockScreenVisibility = 1;
    LocalNotifications::RegisterChannel(c);
}

// Deletes the channel too, which is why both reminder methods register it again before they send.
void MobileNotificationManager::CancelAllScheduledNotifications() {
    LocalNotifications::CancelAllScheduled();
    LocalNotifications::DeleteChannel(kChannel);
}
