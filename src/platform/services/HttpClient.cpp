/*
 * Forwards requests to the HttpWorker of the current engine and holds the helpers that read reply
 * headers and dates. The loopback switch is process-wide and outlives any engine.
 */
#include "platform/services/HttpClient.h"

#include <curl/curl.h>

#include <atomic>
#include <cctype>

#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/services/HttpWorker.h"

namespace {

std::atomic<bool> g_loopbackOnly{false};

// Requests add the worker on first use; Cancel passes false, as without a worker there is nothing
// to cancel. Null when no engine runs.
HttpWorker* Worker(bool create) {
    if (!Engine::HasCurrent()) return nullptr;
    Engine& engine = Engine::Current();
    HttpWorker* worker = engine.GetSystem<HttpWorker>();
    if (!worker && create) worker = engine.AddSystem(std::make_unique<HttpWorker>());
    return worker;
}

bool SameWithoutCase(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

std::string Trim(const std::string& text) {
    size_t b = text.find_first_not_of(" \t\r\n");
    size_t e = text.find_last_not_of(" \t\r\n");
    return b == std::string::npos ? std::string() : text.substr(b, e - b + 1);
}

}  // namespace

const std::string* HttpResponse::header(const std::string& name) const {
    for (const auto& [key, value] : headers)
        if (SameWithoutCase(key, name)) return &value;
    return nullptr;
}

void HttpResponse::ReadHeaderLine(const std::string& line) {
    // After a redirect, the headers of the 302 are dropped when the status line of the 200
    // arrives.
    if (line.rfind("HTTP/", 0) == 0) {
        headers.clear();
        return;
    }
    // Only the first colon splits, so "Date: 10:30:00" keeps "10:30:00" whole.
    size_t colon = line.find(':');
    if (colon == std::string::npos) return;
    std::string name = Trim(line.substr(0, colon));
    for (char& c : name) c = char(std::tolower(static_cast<unsigned char>(c)));
    headers.emplace_back(name, Trim(line.substr(colon + 1)));
}

HttpRequestId HttpClient::Get(const std::string& url, HttpCallback done, HttpCompletion completion,
                              HttpRequestOptions options) {
    HttpWorker* worker = Worker(true);
    // `done` is not called in this case; the returned 0 is the caller's only sign.
    if (!worker) {
        Debug::LogError("GET " + url + ": no engine runs; the request is not sent");
        return 0;
    }
    return worker->Submit(url, std::move(done), completion, options);
}

HttpRequestId HttpClient::GetRead(const std::string& url, HttpReader read,
                                  HttpRequestOptions options) {
    HttpWorker* worker = Worker(true);
    if (!worker) {
        Debug::LogError("GET " + url + ": no engine runs; the request is not sent");
        return 0;
    }
    return worker->SubmitRead(url, std::move(read), options);
}

void HttpClient::Cancel(HttpRequestId id) {
    if (HttpWorker* worker = Worker(false)) worker->Cancel(id);
}

void HttpClient::SetLoopbackOnly(bool on) {
    g_loopbackOnly = on;
}

bool HttpClient::loopbackOnly() {
    return g_loopbackOnly;
}

std::optional<int64_t> HttpClient::ParseDate(const std::string& text) {
    time_t seconds = curl_getdate(text.c_str(), nullptr);
    // curl_getdate reports failure as -1, so the last second before 1970 also counts as no date.
    if (seconds == -1) return std::nullopt;
    return int64_t(seconds);
}
