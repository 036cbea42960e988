#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// A notification channel as a phone registers it.
struct NotificationChannel {
    std::string id, name, description;
    int importance = 3;  // 3 is the default importance
    bool lights = false, vibration = false, badge = false, bypassDnd = false;
    int lockScreenVisibility = 1;  // 1 shows it in full (public)
};

// One notification to fire once at `fireTime`, a local wall-clock time
// (seconds from 1 January 1970 00:00 of the device's own clock, no zone).
struct LocalNotification {
    std::string channel, title, text, smallIcon, largeIcon, style;
    int64_t fireTime = 0;
};

// The local notifications service. On the desktop the channels and the
// schedule are kept in `notifications.json` in the data folder, rewritten
// whole and atomically on every change:
//   {"channels": [{"id", "name", "description", "importance", "lights",
//                  "vibration", "badge", "bypass_dnd", "lock_screen"}],
//    "scheduled": [{"channel", "title", "text", "small_icon", "large_icon",
//                   "style", "fire_time": "dd/MM/yyyy HH:mm:ss"}]}
// A file that cannot be read is kept aside and logged; the schedule starts
// empty. While a window runs, a notification whose time comes is handed
// to the presenter (the desktop's notification service) and leaves the
// schedule; headless runs have no presenter and only record.
// Main thread only.
struct LocalNotifications {
    static void RegisterChannel(const NotificationChannel& channel);
    static void DeleteChannel(const std::string& id);
    // A notification on a channel that is not registered is refused and logged.
    static void Send(const LocalNotification& notification);
    static void CancelAllScheduled();

    static std::vector<NotificationChannel> channels();
    static std::vector<LocalNotification> scheduled();
    static std::string path();

    // Drops every scheduled notification due at `localNow` from the schedule
    // and hands those that came due since the presenter was set to it, oldest
    // first. One whose time passed before (the game was not running, where a
    // phone would have shown it then) is not shown late. Nothing without a
    // presenter.
    static void ShowDue(int64_t localNow);
    // The presenter shows what comes due from `LocalNow()` on.
    static void SetPresenter(std::function<void(const LocalNotification&)> presenter);
    static bool hasPresenter();

    // The device's clock as local wall-clock seconds.
    static int64_t LocalNow();
    // "dd/MM/yyyy HH:mm:ss" of a local wall-clock time, and back (nothing
    // when the text is not that pattern).
    static std::string FormatTime(int64_t localSeconds);
    static bool ParseTime(const std::string& text, int64_t& localSeconds);
};
