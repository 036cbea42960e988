/*
 * Holds two JSON documents behind one mutex: a reply that passes the checks replaces the fetched
 * one, and Activate copies it over the active one, which GetValue searches. Until Activate runs, a
 * new reply changes nothing that GetValue returns. A reply that fails a check leaves both
 * documents as they were.
 */
#include "platform/services/RemoteConfigService.h"

#include <mutex>
#include <string>

#include "platform/engine/Debug.h"
#include "platform/engine/LogExcerpt.h"
#include "platform/json/Json.h"
#include "platform/json/JsonNesting.h"

namespace {

struct Values {
    std::mutex mutex;
    Json fetched = Json::object();
    Json active = Json::object();
};

Values& V() {
    static Values values;
    return values;
}

}  // namespace

HttpRequestId RemoteConfigService::Fetch(const std::string& url,
                                         std::function<void(bool fetched)> done) {
    auto complete = [url, done = std::move(done)](const HttpResponse& reply) {
        done(TakeReply(url, reply));
    };
    return HttpClient::Get(url, std::move(complete), HttpCompletion::WorkerThread);
}

bool RemoteConfigService::TakeReply(const std::string& url, const HttpResponse& reply) {
    // Copying and writing out a document recurse once per level: one nested
    // deeper than any configuration would exhaust the stack when activated.
    const bool within = reply.ok() && JsonNesting::Within(reply.body, MaxDepth);
    // With exceptions off, malformed text parses to a discarded value, and a reply that failed the
    // first test gives a null one; neither is an object, so `fetched` comes out false for both.
    Json doc = within ? Json::parse(reply.body, nullptr, false) : Json();
    bool fetched = within && doc.is_object();
    if (!reply.ok())
        Debug::LogWarning("remote configuration " + url + ": " + LogExcerpt::Of(reply.error));
    else if (!within)
        Debug::LogWarning("remote configuration " + url + ": the reply nests deeper than " +
                          std::to_string(MaxDepth) + " levels");
    else if (!fetched)
        Debug::LogWarning("remote configuration " + url + ": the reply is not a JSON object");
    if (fetched) {
        std::lock_guard lock(V().mutex);
        V().fetched = std::move(doc);
    }
    return fetched;
}

void RemoteConfigService::Cancel(HttpRequestId id) {
    HttpClient::Cancel(id);
}

void RemoteConfigService::Activate() {
    std::lock_guard lock(V().mutex);
    // A copy, not a move: the fetched document stays, so a second Activate without a new fetch
    // gives the same values.
    V().active = V().fetched;
}

std::string RemoteConfigService::GetValue(const std::string& key) {
    std::lock_guard lock(V().mutex);
    auto it = V().active.find(key);
    if (it == V().active.end()) return "";
    // A JSON text comes back without its quotes, while the number 5 gives "5" and null gives
    // "null".
    return it->is_string() ? it->get<std::string>() : it->dump();
}

void RemoteConfigService::Reset() {
    std::lock_guard lock(V().mutex);
    V().fetched = Json::object();
    V().active = Json::object();
}
