#pragma once

#include <memory>
#include <string>

#include "platform/engine/EngineSystem.h"
#include "platform/services/HttpClient.h"

// The engine system behind HttpClient: one worker thread drives every open
// transfer (libcurl's multi interface), and after each frame's Update the
// main thread runs the completions that have arrived. Added to an engine on
// its first request; destroying it aborts open transfers at once and drops
// their completions.
class HttpWorker : public EngineSystem {
  public:
    HttpWorker();
    ~HttpWorker() override;
    HttpWorker(const HttpWorker&) = delete;
    HttpWorker& operator=(const HttpWorker&) = delete;

    HttpRequestId Submit(const std::string& url, HttpCallback done, HttpCompletion completion,
                         HttpRequestOptions options);
    // The reply is read on the worker; what `read` returns runs on the main thread.
    HttpRequestId SubmitRead(const std::string& url, HttpReader read, HttpRequestOptions options);
    void Cancel(HttpRequestId id);
    // Requests whose completion has not run yet (main thread).
    size_t pendingCount() const;

    void AfterUpdate() override;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};
