#pragma once

#include <array>
#include <string>

#include "persistence/SaveDate.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

// Calls players back with local notifications, all decided before the first
// frame: on the first start a reminder at 11:30 and a Day Z reminder at 17:30
// on each of the next seven days (device local time); on the first start
// more than a week later, that schedule is replaced by one reminder three
// days on. The stored settings "create_time_noti" and "noti_done" keep what
// was done. Nothing is scheduled in the editor.
//
// A scene singleton: the first one becomes `instance` and survives scene
// loads; a later one destroys its object.
class MobileNotificationManager : public Component {
  public:
    static Ref<MobileNotificationManager> instance;
    static MobileNotificationManager* Instance() { return instance.get(); }

    static constexpr const char* kChannel = "haltrun";
    static constexpr const char* kTitle = "Haltrun";
    static constexpr const char* kDayZText =
        "A Portal to Day Z is open in a short time. Open the game and win Day Z now!";
    // A week and one second: a start later than this ends the first week.
    static constexpr int kWeekPassed = 604801;

    // Seconds from 1 January 1970 00:00 to the device's local time, at start.
    int CurrentTimeInSecond = 0;
    std::array<std::string, 4> contents = {"Zombies conquered your city, swipe 'em all",
                                           "Have you reached Day Z in Zombie mode ?",
                                           "New free Skins are availble, come and get 'em",
                                           "Few users reached Day Z today, the city need you"};

    void Awake() override;
    void Start() override;

    // A reminder with one of the four texts at 11:30 of the day `dayOffset`
    // days from now; the interval is kept for the record, never applied.
    void CreateNotifycation(int interval, int dayOffset);
    // The Day Z reminder at 17:30 of the day `dayOffset` days from now.
    void CreateNotificationDayZ(int dayOffset);
    void CreateNotification(const std::string& text, LocalDateTime fireTime, int interval);
    void RegisterChannel();
    void CancelAllScheduledNotifications();

    // The date `dayOffset` days after `CurrentTimeInSecond`, at hour:minute.
    LocalDateTime FireTime(int dayOffset, int hour, int minute) const;
};
