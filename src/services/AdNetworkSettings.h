#pragma once

// The simulated ad network's tuning for a run, from the "adNetwork" settings
// in content/services.json: "fillRate", the share of loads that fill (0..1),
// and "loadSeconds", the time from a load request to its outcome (0 or
// more). A wrong field is logged, naming the file and the field, and keeps
// its default (0.9 and 1.5 s). The fill mode (--ads) is left as it is, so
// that "empty" and "fail" still decide every load.
struct AdNetworkSettings {
    // Read and checked once at start, before the network initialises.
    static void Apply();
};
