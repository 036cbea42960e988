/*
 * Keeps notification channels and a schedule in a JSON file and hands due notifications to a
 * presenter. The file is the only copy of both: each change reads it through Read, alters the
 * Record and stores it whole through Write, and the getters read it afresh. The state held in
 * memory is just the presenter and the time it was set. ShowDue has to be called repeatedly with
 * the current local time, as nothing here runs on a timer.
 */
#include "platform/services/LocalNotifications.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/json/Json.h"
#include "platform/storage/AtomicFile.h"

namespace fs = std::filesystem;

namespace {

struct Record {
    std::vector<NotificationChannel> channels;
    std::vector<LocalNotification> scheduled;
};

// A function-local static is built on first use, so it is ready even if another static's
// initialiser asks for it.
std::function<void(const LocalNotification&)>& Presenter() {
    static std::function<void(const LocalNotification&)> presenter;
    return presenter;
}

// The local time the presenter was set at: what came due before is not shown.
int64_t& PresentedFrom() {
    static int64_t from = 0;
    return from;
}

// The keys here and in ChannelFrom must stay in step. The reader demands every one, so a key added
// to both makes files written earlier unreadable.
Json ToJson(const NotificationChannel& c) {
    return {{"id", c.id},
            {"name", c.name},
            {"description", c.description},
            {"importance", c.importance},
            {"lights", c.lights},
            {"vibration", c.vibration},
            {"badge", c.badge},
            {"bypass_dnd", c.bypassDnd},
            {"lock_screen", c.lockScreenVisibility}};
}

Json ToJson(const LocalNotification& n) {
    return {{"channel", n.channel},
            {"title", n.title},
            {"text", n.text},
            {"small_icon", n.smallIcon},
            {"large_icon", n.largeIcon},
            {"style", n.style},
            {"fire_time", LocalNotifications::FormatTime(n.fireTime)}};
}

// Throws on a field of the wrong kind, which the reader turns into "unreadable".
NotificationChannel ChannelFrom(const Json& j) {
    NotificationChannel c;
    c.id = j.at("id").get<std::string>();
    c.name = j.at("name").get<std::string>();
    c.description = j.at("description").get<std::string>();
    c.importance = j.at("importance").get<int>();
    c.lights = j.at("lights").get<bool>();
    c.vibration = j.at("vibration").get<bool>();
    c.badge = j.at("badge").get<bool>();
    c.bypassDnd = j.at("bypass_dnd").get<bool>();
    c.lockScreenVisibility = j.at("lock_screen").get<int>();
    return c;
}

LocalNotification NotificationFrom(const Json& j) {
    LocalNotification n;
    n.channel = j.at("channel").get<std::string>();
    n.title = j.at("title").get<std::string>();
    n.text = j.at("text").get<std::string>();
    n.smallIcon = j.at("small_icon").get<std::string>();
    n.largeIcon = j.at("large_icon").get<std::string>();
    n.style = j.at("style").get<std::string>();
    // The time is stored as text, so a date that cannot exist, such as 30/02/2024, has to be
    // rejected by hand; the throw makes Read treat the file as unreadable.
    if (!LocalNotifications::ParseTime(j.at("fire_time").get<std::string>(), n.fireTime))
        throw std::runtime_error("fire_time is not dd/MM/yyyy HH:mm:ss");
    return n;
}

// All or nothing: one bad entry discards everything read so far and sets the file aside. A missing
// file is the normal first run and gives an empty record without a log.
Record Read() {
    Record record;
    const std::string file = LocalNotifications::path();
    std::error_code ec;
    if (!fs::exists(file, ec)) return record;
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    try {
        Json doc = Json::parse(text.str());
        for (const Json& c : doc.at("channels")) record.channels.push_back(ChannelFrom(c));
        for (const Json& n : doc.at("scheduled")) record.scheduled.push_back(NotificationFrom(n));
    } catch (const std::exception& e) {
        std::time_t now = std::time(nullptr);
        const std::string base = file + ".unreadable-" + std::to_string(now);
        std::string aside = base;
        // Finds a free name so that an earlier copy is not overwritten:
        // "notifications.json.unreadable-1700000000", then the same with "-2", "-3" and so on.
        // Moving the file away also keeps the next Write from replacing it.
        for (int n = 2; fs::exists(aside, ec); ++n) aside = base + "-" + std::to_string(n);
        fs::rename(file, aside, ec);
        Debug::LogError("notifications: " + file + " could not be read (" + e.what() +
                        "); kept as " + aside + ", the schedule starts empty");
        return {};
    }
    return record;
}

// A failure is only logged. Callers are not told, and their change is lost because no copy stays
// in memory.
void Write(const Record& record) {
    Json doc = {{"channels", Json::array()}, {"scheduled", Json::array()}};
    for (const auto& c : record.channels) doc["channels"].push_back(ToJson(c));
    for (const auto& n : record.scheduled) doc["scheduled"].push_back(ToJson(n));
    std::string reason;
    if (!AtomicFile::Write(LocalNotifications::path(), doc.dump(1), reason))
        Debug::LogError("notifications: cannot write " + LocalNotifications::path() + " (" +
                        reason + ")");
}

}  // namespace

std::string LocalNotifications::path() {
    return (fs::path(Application::dataPath()) / "notifications.json").string();
}

void LocalNotifications::RegisterChannel(const NotificationChannel& channel) {
    Record r = Read();
    auto same = [&](const NotificationChannel& c) { return c.id == channel.id; };
    // A channel with a known id is replaced in place, so ids stay unique and the order is kept.
    auto it = std::find_if(r.channels.begin(), r.channels.end(), same);
    if (it != r.channels.end())
        *it = channel;
    else
        r.channels.push_back(channel);
    Write(r);
}

// Notifications already scheduled on the channel stay, since the channel is checked in Send and
// not when they come due.
void LocalNotifications::DeleteChannel(const std::string& id) {
    Record r = Read();
    std::erase_if(r.channels, [&](const NotificationChannel& c) { return c.id == id; });
    Write(r);
}

void LocalNotifications::Send(const LocalNotification& notification) {
    Record r = Read();
    bool known =
        std::any_of(r.channels.begin(), r.channels.end(),
                    [&](const NotificationChannel& c) { return c.id == notification.channel; });
    if (!known) {
        Debug::LogWarning("notifications: no channel \"" + notification.channel +
                          "\"; the notification is dropped");
        return;
    }
    // Nothing is compared with earlier entries, so sending the same notification twice schedules
    // it twice. A time in the past is accepted and falls due at the next ShowDue.
    r.scheduled.push_back(notification);
    Write(r);
}

void LocalNotifications::CancelAllScheduled() {
    Record r = Read();
    r.scheduled.clear();
    Write(r);
}

std::vector<NotificationChannel> LocalNotifications::channels() {
    return Read().channels;
}

std::vector<LocalNotification> LocalNotifications::scheduled() {
    return Read().scheduled;
}

void LocalNotifications::ShowDue(int64_t localNow) {
    // Returns before the file is read, so without a presenter the schedule stays as recorded.
    if (!Presenter()) return;
    Record r = Read();
    std::vector<LocalNotification> due;
    // With the presenter set at 1000 and `localNow` at 1060, entries for 990, 1000 and 1060 leave
    // the schedule and one for 1061 stays. Of the three, 990 is only logged and the other two are
    // shown.
    std::erase_if(r.scheduled, [&](const LocalNotification& n) {
        if (n.fireTime > localNow) return false;
        due.push_back(n);
        return true;
    });
    if (due.empty()) return;
    // Saved before anything is presented, so a presenter that throws does not bring the same
    // entries back, and one that calls Send does not have its addition overwritten by this older
    // record.
    Write(r);
    // Stable, so notifications with equal times keep their order in the list.
    std::stable_sort(due.begin(), due.end(),
                     [](const auto& a, const auto& b) { return a.fireTime < b.fireTime; });
    for (const auto& n : due) {
        if (n.fireTime >= PresentedFrom())
            Presenter()(n);
        else
            Debug::Log("notifications: \"" + n.text + "\" was due at " + FormatTime(n.fireTime) +
                       ", before the game started; not shown late");
    }
}

void LocalNotifications::SetPresenter(std::function<void(const LocalNotification&)> presenter) {
    // An empty function removes the presenter, after which ShowDue does nothing.
    Presenter() = std::move(presenter);
    PresentedFrom() = LocalNow();
}

bool LocalNotifications::hasPresenter() {
    return bool(Presenter());
}

int64_t LocalNotifications::LocalNow() {
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    using namespace std::chrono;
    // Rebuilds the count from the local calendar fields instead of using the UTC time directly: at
    // 12:00 UTC in a zone two hours ahead, it yields the value for 14:00, which is 7200 more.
    // `tm_year` counts from 1900 and `tm_mon` from 0, hence the corrections. The result can jump
    // when the zone's clocks change.
    local_seconds t = local_days(year(tm.tm_year + 1900) / (tm.tm_mon + 1) / tm.tm_mday) +
                      hours(tm.tm_hour) + minutes(tm.tm_min) + seconds(tm.tm_sec);
    return t.time_since_epoch().count();
}

std::string LocalNotifications::FormatTime(int64_t localSeconds) {
    using namespace std::chrono;
    local_seconds t{seconds(localSeconds)};
    // Rounds down, not towards zero, so times before 1970 work: -1 falls on day -1 with 86399
    // seconds left, giving "31/12/1969 23:59:59".
    local_days date = floor<days>(t);
    year_month_day ymd{date};
    hh_mm_ss clock{t - date};
    char text[40];
    std::snprintf(text, sizeof text, "%02u/%02u/%04d %02d:%02d:%02d", unsigned(ymd.day()),
                  unsigned(ymd.month()), int(ymd.year()), int(clock.hours().count()),
                  int(clock.minutes().count()), int(clock.seconds().count()));
    return text;
}

bool LocalNotifications::ParseTime(const std::string& text, int64_t& localSeconds) {
    using namespace std::chrono;
    unsigned d, mo, h, mi, s;
    int y;
    char tail;
    // Exactly six conversions must succeed. A seventh means text follows the seconds, as in
    // "01/01/70 10:10:10ab", which has the right length of 19 but the wrong shape.
    if (text.size() != 19 || std::sscanf(text.c_str(), "%2u/%2u/%4d %2u:%2u:%2u%c", &d, &mo, &y, &h,
                                         &mi, &s, &tail) != 6)
        return false;
    year_month_day ymd{year(y) / month(mo) / day(d)};
    // sscanf checks digits and not ranges, so the calendar and clock limits are tested here.
    // `localSeconds` is written only after these tests pass, so a failed parse leaves it
    // unchanged. "01/01/1970 00:01:05" gives 65.
    if (!ymd.ok() || h > 23 || mi > 59 || s > 59) return false;
    local_seconds t = local_days(ymd) + hours(h) + minutes(mi) + seconds(s);
    localSeconds = t.time_since_epoch().count();
    return true;
}
