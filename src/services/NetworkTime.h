#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "persistence/SaveDate.h"
#include "platform/services/HttpClient.h"

// The offline-time check: how long ago, by a clock on the network, the save's
// `timeOfflineEarning` was. First the "date" header of a GET to the
// networkTime "url" of content/services.json; when that request fails, the
// "datetime" field of the JSON reply of "/api/ip" on "worldTimeHost" (a base
// URL such as https://host). Each request times out after 3 seconds.
//
// An empty address means the game has no such server: the date server is
// skipped, and without a world-time host the check ends quietly, as when
// offline. Replies are read on the HTTP client's worker, never in a frame.
//
// Failures are logged, never thrown at the caller: "Get Time Error: " and the
// error (then the world-time service is tried), "Error: " and the error of
// the world-time request, and, as errors, "GetTimeError: " or
// "GetWorldTimeError: " with the reason when a reply or the saved date
// cannot be read or the network's date lies outside kFirstYear..kLastYear
// (no fallback after those). Text from a server reaches the log only as a
// LogExcerpt. Main thread only.
class NetworkTime {
  public:
    // Whole seconds from the saved date to the network's time, at least 1.
    using Done = std::function<void(int64_t seconds)>;

    NetworkTime() = default;
    // Cancels a check in flight: `done` is not called afterwards.
    ~NetworkTime();
    NetworkTime(const NetworkTime&) = delete;
    NetworkTime& operator=(const NetworkTime&) = delete;

    // Starts a check unless one is running. `done` runs on the main thread,
    // once, and only when the check succeeds. `timeOfflineEarning` is a save
    // date, "dd/MM/yyyy HH:mm:ss" in local time.
    void Check(const std::string& timeOfflineEarning, Done done);
    bool running() const { return request_ != 0; }

    // A network date outside these years is a wrong or hostile clock, not a
    // long absence. Fixed years rather than the build's date keep the check
    // the same on every build machine.
    static constexpr int kFirstYear = 2000;
    static constexpr int kLastYear = 2100;

    // Seconds from `from` to `to`, at least 1.
    static int64_t SecondsBetween(LocalDateTime from, LocalDateTime to);
    // ISO 8601 "yyyy-MM-ddTHH:mm:ss", optional fraction (dropped) and
    // optional "Z" or "±HH:MM" offset, in local time; a text without an
    // offset is local already. Nothing when the text is not such a date.
    static std::optional<LocalDateTime> ParseIsoDateTime(const std::string& text);
    // Seconds since 1970-01-01 UTC, in local time.
    static LocalDateTime ToLocal(int64_t unixSeconds);

    // What the worker read from a reply; texts from the server are excerpts.
    struct Reading {
        std::string requestError;          // the request itself failed
        std::optional<LocalDateTime> now;  // the network's time, within the years
        std::string why;                   // else: why the reply cannot be used
    };
    // The date server's reply: its "date" header.
    static Reading ReadDateReply(const HttpResponse& reply);
    // The world-time service's reply: the "datetime" text of its JSON body.
    static Reading ReadWorldTimeReply(const HttpResponse& reply);

  private:
    // `now` once the date `what` is within the years, else the reason.
    static void TakeDate(Reading& reading, LocalDateTime date, const std::string& what);

    void GetGoogleTime();
    void GetTimeFromWorldTimeApi();
    void OnGoogleReading(Reading& reading);
    void OnWorldTimeReading(Reading& reading);
    // Ends a check whose request was answered; `prefix` heads its error.
    void Conclude(const Reading& reading, const std::string& prefix);
    // The seconds since the saved date, or the reason it cannot be read.
    std::optional<int64_t> SecondsSinceOffline(LocalDateTime networkNow, std::string& why) const;
    void Succeed(int64_t seconds);

    std::string timeOfflineEarning_;
    Done done_;
    HttpRequestId request_ = 0;
};
