/*
 * Connects LocalNotifications to libnotify. Install registers Show as the presenter only after the
 * library has started and a notification service has answered, and Remove undoes both steps.
 */
#include "platform/services/DesktopNotifier.h"

#include <libnotify/notify.h>

#include <string>

#include "platform/engine/Debug.h"
#include "platform/services/LocalNotifications.h"

namespace {

void Show(const LocalNotification& n) {
    NotifyNotification* shown = notify_notification_new(n.title.c_str(), n.text.c_str(), nullptr);
    GError* error = nullptr;
    if (!notify_notification_show(shown, &error)) {
        Debug::LogWarning(std::string("notifications: the desktop did not show one (") +
                          (error ? error->message : "no reason given") + ")");
        if (error) g_error_free(error);
    } else {
        Debug::Log("notifications: shown \"" + n.title + "\" at " +
                   LocalNotifications::FormatTime(n.fireTime));
    }
    // Releases the reference from notify_notification_new, whether or not showing worked.
    g_object_unref(shown);
}

}  // namespace

bool DesktopNotifier::Install(const char* appName) {
    if (!notify_is_initted() && !notify_init(appName)) {
        Debug::LogWarning("notifications: libnotify did not start; the schedule is only recorded");
        return false;
    }
    // On success these strings belong to the caller, hence the g_free calls below.
    char *name = nullptr, *vendor = nullptr, *version = nullptr, *protocol = nullptr;
    if (!notify_get_server_info(&name, &vendor, &version, &protocol)) {
        Debug::Log(
            "notifications: no notification service on the session bus; the schedule is "
            "only recorded");
        // Leaves the library stopped, so a later Install starts from the beginning.
        notify_uninit();
        return false;
    }
    Debug::Log(std::string("notifications: shown through ") + (name ? name : "the desktop"));
    g_free(name);
    g_free(vendor);
    g_free(version);
    g_free(protocol);
    LocalNotifications::SetPresenter(Show);
    return true;
}

void DesktopNotifier::Remove() {
    // The presenter goes first, so that Show is not called after libnotify has shut down.
    LocalNotifications::SetPresenter(nullptr);
    if (notify_is_initted()) notify_uninit();
}
