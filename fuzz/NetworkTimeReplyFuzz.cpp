// A reply read as both time servers' replies: the date server's "date"
// header and the world-time service's JSON body. A reading gives a time
// within the years or a reason, and the server's text reaches the reason
// only as printable ASCII.
#include "FuzzRequire.h"
#include "FuzzTarget.h"
#include "RawReply.h"
#include "services/NetworkTime.h"

namespace {

bool Printable(const std::string& text) {
    for (unsigned char c : text)
        if (c < 0x20 || c >= 0x7F) return false;
    return true;
}

void Check(const NetworkTime::Reading& reading) {
    FuzzRequire(Printable(reading.why) && Printable(reading.requestError),
                "what a reply says reaches the log as printable ASCII");
    FuzzRequire(reading.now.has_value() != !(reading.why.empty() && reading.requestError.empty()),
                "a reading gives a time or a reason, not both");
    if (!reading.now) return;
    using namespace std::chrono;
    const int year = int(year_month_day(floor<days>(*reading.now)).year());
    FuzzRequire(year >= NetworkTime::kFirstYear && year <= NetworkTime::kLastYear,
                "the network's time lies within the years");
    const LocalDateTime saved = SaveDate::Make(2024, 10, 1, 12, 0, 0);
    FuzzRequire(NetworkTime::SecondsBetween(saved, *reading.now) >= 1,
                "the offline time is at least a second");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const HttpResponse reply = RawReply::Parse(InputText(data, size));
    Check(NetworkTime::ReadDateReply(reply));
    Check(NetworkTime::ReadWorldTimeReply(reply));
    return 0;
}
