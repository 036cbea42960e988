/*
 * Turns the "adNetwork" settings into the simulated network's behaviour, with a default for each
 * field that yields no value.
 */
#include "services/AdNetworkSettings.h"

#include <limits>
#include <sstream>
#include <string>

#include "platform/services/AdNetwork.h"
#include "services/ServiceSettings.h"

namespace {
std::string Keeps(double value, const char* unit) {
    std::ostringstream text;
    text << "the simulated network keeps its default " << value << unit;
    return text.str();
}
}  // namespace

void AdNetworkSettings::Apply() {
    const AdNetworkBehaviour defaults;
    // Starts from the behaviour in force, so fields not set below survive. The fallbacks come from
    // a default-constructed object instead, which also supplies the number in the logged text, so
    // message and value agree.
    AdNetworkBehaviour b = AdNetwork::behaviour();
    b.fillRate = float(ServiceSettings::Number("adNetwork", "fillRate", 0, 1,
                                               "a number from 0 to 1", Keeps(defaults.fillRate, ""))
                           .value_or(defaults.fillRate));
    b.loadSeconds =
        ServiceSettings::Number("adNetwork", "loadSeconds", 0, std::numeric_limits<double>::max(),
                                "a number of seconds, 0 or more", Keeps(defaults.loadSeconds, " s"))
            .value_or(defaults.loadSeconds);
    AdNetwork::SetBehaviour(b);
}
