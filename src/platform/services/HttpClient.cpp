#include "platform/services/HttpClient.h"

#include <curl/curl.h>

#include <atomic>
#include <cctype>

#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/services/HttpWorker.h"

namespace {

std::atomic<bool> g_loopbackOnly{false};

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

}  // namespace

const std::string* HttpResponse::header(const std::string& name) const {
    for (const auto& [key, value] : headers)
        if (SameWithoutCase(key, name)) return &value;
    return nullptr;
}

HttpRequestId HttpClient::Get(const std::string& url, HttpCallback done, HttpCompletion completion,
                              HttpRequestOptions options) {
    HttpWorker* worker = Worker(true);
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
    if (seconds == -1) return std::nullopt;
    return int64_t(seconds);
}
