/*
 * Builds the two store page addresses in one pass over the checked settings. The Android page
 * needs both of its fields, while the iOS page stands alone, so either can fail without emptying
 * the other.
 */
#include "services/StoreSettings.h"

#include "platform/engine/Debug.h"
#include "services/ServiceSettings.h"

StoreSettings StoreSettings::Read() {
    StoreSettings s;
    const std::string without = "the rating opens no store page";
    auto listing = ServiceSettings::Url("store", "androidListing", "market:// https://", without);
    auto app = ServiceSettings::Text("store", "appId", without);
    // A package name only: nothing that could change the listing's address.
    const char* allowed = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789._";
    if (app && app->find_first_not_of(allowed) != std::string::npos) {
        Debug::LogError(ServiceSettings::path() +
                        ": store.appId must be letters, digits, dots and underscores; " + without);
        app.reset();
    }
    // No separator is added, so the listing setting must already end with whatever has to precede
    // the identifier.
    if (listing && app) s.androidPage_ = *listing + *app;
    s.iosPage_ = ServiceSettings::Url("store", "iosPage", "itms-apps:// https://",
                                      "the rating opens no store page on iOS")
                     .value_or("");
    return s;
}
