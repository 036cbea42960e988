#pragma once

#include <functional>
#include <string>

#include "platform/services/HttpClient.h"

// The remote configuration service. On the desktop the configuration is one
// JSON object of key → value, read from a URL (file:// for a local document,
// http(s):// through HttpClient). A fetch keeps the document apart until
// Activate makes its values the ones GetValue reads. There is no cache and
// no fetch throttling, so every fetch goes to the source.
//
// Fetch and Cancel on the main thread; Activate and GetValue from any
// thread.
struct RemoteConfigService {
    // `done` runs on the client's worker thread with true when a JSON object
    // arrived; the reason of a failure is logged. It must be short.
    static HttpRequestId Fetch(const std::string& url, std::function<void(bool fetched)> done);
    // [Limit: a reply's arrays and objects nest at most MaxDepth levels deep]
    static constexpr int MaxDepth = 32;

    // What a fetch does with its reply, on the worker: a JSON object within
    // MaxDepth becomes the fetched document, anything else is logged and
    // keeps the one before. Returns whether an object arrived.
    static bool TakeReply(const std::string& url, const HttpResponse& reply);
    // After this returns `done` of that fetch neither runs nor will run.
    static void Cancel(HttpRequestId id);
    static void Activate();
    // The active value of `key` as text: a text value as it is, any other
    // JSON value written out, "" when the key is absent.
    static std::string GetValue(const std::string& key);
    // Forgets fetched and active values (tests).
    static void Reset();
};
