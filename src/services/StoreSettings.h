#pragma once

#include <string>

// The app's store pages, from the "store" settings in content/services.json:
// the Android listing ("market://" or "https://") followed by the app
// identifier (letters, digits, '.' and '_'), and the iOS page ("itms-apps://"
// or "https://"). A wrong field is logged once, naming the file, the field
// and the rule, and leaves its page empty: the rating then opens no store page.
class StoreSettings {
  public:
    // Reads and checks both pages now.
    static StoreSettings Read();

    // The page of this device; empty when its settings are wrong.
    const std::string& Page(bool isIOS) const { return isIOS ? iosPage_ : androidPage_; }

  private:
    std::string androidPage_, iosPage_;
};
