#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/EngineSystem.h"
#include "platform/engine/Rng.h"
#include "platform/services/AdNetwork.h"

// The state behind AdNetwork for one engine: added to the current engine on
// first use. Its clock is the engine's real time; due work runs after
// Update, so every notification reaches the game on the main thread during a
// later frame than the call that caused it.
class SimulatedAdNetwork : public EngineSystem {
  public:
    // The current engine's network; created when `create` is set.
    static SimulatedAdNetwork* Current(bool create);

    void AfterUpdate() override;

    void Subscribe(AdEvent event, AdFormat format, AdListener listener);
    void SetSdkKey(const std::string& key) { sdkKey_ = key; }
    void Initialize();
    bool initialized() const { return initialized_; }
    void Load(AdFormat format, const std::string& unit);
    bool IsReady(AdFormat format, const std::string& unit) const;
    int loadRequests(AdFormat format) const { return loadRequests_[int(format)]; }
    void Show(AdFormat format, const std::string& unit);
    void CreateBanner(const std::string& unit);
    void SetBannerBackgroundColor(const std::string& unit, Color color);
    void SetBannerShown(const std::string& unit, bool shown);

    void SetViewer(bool watching) { viewer_ = watching; }
    std::optional<AdScreen> fullScreen() const;
    std::optional<Color> visibleBanner() const;
    void ViewerClose();
    void ViewerClick();

  private:
    enum class Fill { Idle, Loading, Ready };
    struct Unit {
        Fill fill = Fill::Idle;
        bool created = false;  // banners
        bool shown = false;    // banners
        Color background = Color::black();
    };
    struct Showing {
        AdFormat format;
        std::string unit;
        double since;
        bool rewarded = false;
    };
    using Key = std::pair<AdFormat, std::string>;

    void After(double seconds, std::function<void()> work);
    void Raise(AdEvent event, AdFormat format, const std::string& unit, int code = 0);
    void Finish(bool reward);
    void Hide();

    std::map<Key, Unit> units_;
    int loadRequests_[3] = {};  // by AdFormat
    std::vector<std::pair<std::pair<AdEvent, AdFormat>, AdListener>> listeners_;
    std::vector<std::pair<double, std::function<void()>>> due_;  // in order of scheduling
    std::optional<Showing> showing_;
    std::string sdkKey_;
    double now_ = 0;
    bool initializing_ = false;
    bool initialized_ = false;
    bool viewer_ = false;
    Rng rng_{0xAD5EED};
};
