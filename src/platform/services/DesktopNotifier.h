#pragma once

// Shows due notifications through the desktop's notification service on the
// session bus (libnotify). The title and text go to the service as D-Bus
// values, never through a shell. The package icons of a phone have no
// desktop counterpart, so notifications are shown without an icon.
struct DesktopNotifier {
    // Installs the presenter of LocalNotifications when a notification
    // service answers on the session bus; false (logged) otherwise, and the
    // schedule is only recorded.
    static bool Install(const char* appName);
    static void Remove();
};
