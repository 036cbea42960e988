/*
 * Finds how many seconds have passed since a saved local date, using a server's clock instead of
 * the device's. `Check` stores the date and the callback, then asks the date server; a request
 * that fails, or a missing address, leads to the world-time service. Each reply is turned into a
 * `Reading` by a static function, and its `On...Reading` method then either handles a failed
 * request or hands the reading to `Conclude`. `request_` is nonzero while a request is out and
 * blocks a second check.
 */
#include "services/NetworkTime.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

#include "platform/engine/Debug.h"
#include "platform/engine/LogExcerpt.h"
#include "platform/json/Json.h"
#include "services/ServiceSettings.h"

namespace {

const char* kSchemes = "http:// https://";

// Seconds stop at 59, so a leap second written as 60 is refused.
bool ValidClock(int hour, int minute, int second) {
    return hour >= 0 && hour < 24 && minute >= 0 && minute < 60 && second >= 0 && second < 60;
}

}  // namespace

// The reply callbacks hold a bare `this`, so a pending request must not outlive the object.
NetworkTime::~NetworkTime() {
    HttpClient::Cancel(request_);
}

void NetworkTime::Check(const std::string& timeOfflineEarning, Done done) {
    // A call during a running check is dropped whole: its date and its callback are not kept.
    if (running()) return;
    timeOfflineEarning_ = timeOfflineEarning;
    done_ = std::move(done);
    GetGoogleTime();
}

void NetworkTime::GetGoogleTime() {
    auto url = ServiceSettings::OptionalUrl("networkTime", "url", kSchemes,
                                            "the world-time service is asked instead");
    // No value means a bad setting and is logged; an empty one means that no date server is
    // configured and passes without a message. Both go on to the world-time service.
    if (!url || url->empty()) {
        if (!url) Debug::Log("Get Time Error: no usable networkTime.url setting");
        GetTimeFromWorldTimeApi();
        return;
    }
    request_ = HttpClient::GetParsed<Reading>(
        *url, ReadDateReply, [this](Reading& reading) { OnGoogleReading(reading); });
}

// Static, so that it touches no member while it runs on the worker. It separates two failures:
// `requestError` leads to the second service, `why` ends the check.
NetworkTime::Reading NetworkTime::ReadDateReply(const HttpResponse& reply) {
    Reading reading;
    if (!reply.ok()) {
        reading.requestError = LogExcerpt::Of(reply.error);
        return reading;
    }
    const std::string* date = reply.header("date");
    if (!date) {
        reading.why = "the reply has no \"date\" header";
        return reading;
    }
    std::string what = "the \"date\" header \"" + LogExcerpt::Of(*date) + "\"";
    // The header gives UTC, while the saved date is local, so the value is converted before the
    // two are compared.
    if (std::optional<int64_t> unix = HttpClient::ParseDate(*date))
        TakeDate(reading, ToLocal(*unix), what);
    else
        reading.why = what + " is not an HTTP date";
    return reading;
}

void NetworkTime::OnGoogleReading(Reading& reading) {
    // Cleared before anything else: the fallback stores a new id here, and the callback may start
    // a new check, which a nonzero id would refuse.
    request_ = 0;
    if (!reading.requestError.empty()) {
        Debug::Log("Get Time Error: " + reading.requestError);
        GetTimeFromWorldTimeApi();
        return;
    }
    Conclude(reading, "GetTimeError: ");
}

void NetworkTime::GetTimeFromWorldTimeApi() {
    auto host = ServiceSettings::OptionalUrl("networkTime", "worldTimeHost", kSchemes,
                                             "the offline time is not checked");
    // Ending here never calls the callback. `request_` is 0, so a later `Check` can run and
    // replaces the stored callback.
    if (!host) {
        Debug::Log("Error: no usable networkTime.worldTimeHost setting");
        return;
    }
    if (host->empty()) {
        Debug::Log("the offline time is not checked: no time server is set in services.json");
        return;
    }
    // Trailing slashes go first, so that the joined address has exactly one before "api".
    std::string base = *host;
    while (!base.empty() && base.back() == '/') base.pop_back();
    request_ =
        HttpClient::GetParsed<Reading>(base + "/api/ip", ReadWorldTimeReply,
                                       [this](Reading& reading) { OnWorldTimeReading(reading); });
}

NetworkTime::Reading NetworkTime::ReadWorldTimeReply(const HttpResponse& reply) {
    Reading reading;
    // An answer with an empty body is treated as a failed request, not as an unreadable reply.
    if (!reply.ok() || reply.body.empty()) {
        reading.requestError = reply.ok() ? "the reply is empty" : LogExcerpt::Of(reply.error);
        return reading;
    }
    // The last argument turns exceptions off; malformed text gives a discarded value, tested next.
    Json doc = Json::parse(reply.body, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        reading.why = "the reply is not a JSON object";
    } else if (!doc.contains("datetime") || !doc["datetime"].is_string()) {
        reading.why = "the reply has no \"datetime\" text";
    } else {
        const std::string& text = doc["datetime"].get_ref<const std::string&>();
        std::string what = "\"datetime\" \"" + LogExcerpt::Of(text) + "\"";
        if (std::optional<LocalDateTime> now = ParseIsoDateTime(text))
            TakeDate(reading, *now, what);
        else
            reading.why = what + " is not a date and time";
    }
    return reading;
}

void NetworkTime::OnWorldTimeReading(Reading& reading) {
    request_ = 0;
    if (!reading.requestError.empty()) {
        Debug::Log("Error: " + reading.requestError);
        return;
    }
    Conclude(reading, "GetWorldTimeError: ");
}

void NetworkTime::TakeDate(Reading& reading, LocalDateTime date, const std::string& what) {
    using namespace std::chrono;
    // Both limits are inclusive: 2000 and 2100 pass, 1999 and 2101 give a reason instead of a
    // date.
    int year = int(year_month_day(floor<days>(date)).year());
    if (year >= kFirstYear && year <= kLastYear)
        reading.now = date;
    else
        reading.why = what + " lies outside the years " + std::to_string(kFirstYear) + " to " +
                      std::to_string(kLastYear);
}

void NetworkTime::Conclude(const Reading& reading, const std::string& prefix) {
    // A copy, because the reading is const and `SecondsSinceOffline` puts in its own reason when
    // the saved date is the one that cannot be read.
    std::string why = reading.why;
    std::optional<int64_t> seconds;
    if (reading.now) seconds = SecondsSinceOffline(*reading.now, why);
    if (!seconds) {
        Debug::LogError(prefix + why);
        return;
    }
    Succeed(*seconds);
}

std::optional<int64_t> NetworkTime::SecondsSinceOffline(LocalDateTime networkNow,
                                                        std::string& why) const {
    std::optional<LocalDateTime> offline = SaveDate::Parse(timeOfflineEarning_);
    if (!offline) {
        why = "the saved time \"" + LogExcerpt::Of(timeOfflineEarning_) +
              "\" is not dd/MM/yyyy HH:mm:ss";
        return std::nullopt;
    }
    return SecondsBetween(*offline, networkNow);
}

void NetworkTime::Succeed(int64_t seconds) {
    // Moved out and cleared before the call, so that a callback which starts another `Check` does
    // not have its new callback wiped afterwards. An empty callback is skipped.
    Done done = std::move(done_);
    done_ = nullptr;
    if (done) done(seconds);
}

int64_t NetworkTime::SecondsBetween(LocalDateTime from, LocalDateTime to) {
    // 12:00:00 to 12:01:30 gives 90. Equal times, or a saved date ahead of the network, give 1 and
    // never zero or a negative number.
    return std::max<int64_t>(1, (to - from).count());
}

LocalDateTime NetworkTime::ToLocal(int64_t unixSeconds) {
    std::time_t t = std::time_t(unixSeconds);
    std::tm tm{};
    // The form with a caller's buffer is needed because the reply readers call this on the worker.
    // `tm_year` counts from 1900 and `tm_mon` from 0, hence the additions below.
    localtime_r(&t, &tm);
    return SaveDate::Make(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min,
                          tm.tm_sec);
}

std::optional<LocalDateTime> NetworkTime::ParseIsoDateTime(const std::string& text) {
    using namespace std::chrono;
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0, used = 0;
    char t = 0;
    // `%n` is not counted in the 7 conversions; it stores the length read. Requiring 19 refuses
    // shortened fields: "2024-1-05T10:00:00" stops at 18.
    if (std::sscanf(text.c_str(), "%4d-%2d-%2d%c%2d:%2d:%2d%n", &y, &mo, &d, &t, &h, &mi, &s,
                    &used) != 7 ||
        (t != 'T' && t != ' ') || used != 19)
        return std::nullopt;
    // Catches dates whose fields have the right form but do not exist, such as 30 February.
    year_month_day date{year(y), month(unsigned(mo)), day(unsigned(d))};
    if (!date.ok() || !ValidClock(h, mi, s)) return std::nullopt;
    std::string rest = text.substr(size_t(used));
    if (!rest.empty() && rest[0] == '.') {
        // The search starts after the dot, so a result of 1 means a dot without digits.
        // ".123+02:00" leaves "+02:00", and ".123" alone leaves nothing.
        size_t digits = rest.find_first_not_of("0123456789", 1);
        if (digits == 1) return std::nullopt;
        rest = digits == std::string::npos ? "" : rest.substr(digits);
    }
    LocalDateTime fields = SaveDate::Make(y, mo, d, h, mi, s);
    if (rest.empty()) return fields;
    int offset = 0;
    if (rest != "Z") {
        int oh = 0, om = 0;
        used = 0;
        // After the sign there must be exactly five characters, such as "02:00", and they must end
        // the text. "+2:00", "+0200" and trailing text are refused.
        if ((rest[0] != '+' && rest[0] != '-') ||
            std::sscanf(rest.c_str() + 1, "%2d:%2d%n", &oh, &om, &used) != 2 ||
            size_t(used) + 1 != rest.size() || used != 5 || oh > 23 || om > 59)
            return std::nullopt;
        // "-05:30" gives -(5 * 3600 + 30 * 60) = -19800.
        offset = (rest[0] == '-' ? -1 : 1) * (oh * 3600 + om * 60);
    }
    // The offset is what local time is ahead of UTC, so it is subtracted: 12:00:00+02:00 becomes
    // 10:00:00 UTC, then the device's local time.
    int64_t utc = (fields.time_since_epoch().count()) - offset;
    return ToLocal(utc);
}
