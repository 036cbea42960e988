#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// The reply to one GET. `error` is empty exactly when the request
// succeeded; otherwise it says why: a network error, a time-out, an HTTP
// status of 400 or above ("HTTP 500"), a body over the size cap, a file that
// cannot be read. Status and headers are kept for HTTP errors too.
struct HttpResponse {
    long status = 0;  // the HTTP status; 200 for a file read; 0 when nothing answered
    // Header names in lower case, values without surrounding blanks, in
    // arrival order (only the final reply's, after redirects).
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    std::string error;

    bool ok() const { return error.empty(); }
    // The first header of that name, compared without case; null when absent.
    const std::string* header(const std::string& name) const;
    // Takes one header line as it arrived ("Name: value\r\n"). A status
    // line starts the headers of the next reply of a redirect chain; a line
    // without a colon is skipped.
    void ReadHeaderLine(const std::string& line);
};

struct HttpRequestOptions {
    double timeoutSeconds = 3.0;        // connect and whole transfer, real time [Limit: > 0]
    size_t maxBodyBytes = 1024 * 1024;  // a longer reply fails
};

// Which thread runs a request's completion.
enum class HttpCompletion {
    MainThread,    // during a later frame, after Update: the usual choice
    WorkerThread,  // on the client's worker as soon as the reply is in; it
                   // must be short and must not call the client
};

using HttpRequestId = uint64_t;
using HttpCallback = std::function<void(const HttpResponse&)>;
// Reads a reply on the client's worker thread; what it returns runs on the
// main thread as the request's completion.
using HttpReader = std::function<std::function<void()>(const HttpResponse&)>;

// HTTP GET off the main thread, so that a slow or dead server never stalls a
// frame. Requests belong to the current engine: each one completes once
// (unless cancelled); those still open when the engine ends are dropped
// without completion.
//
// URLs: http:// and https:// (TLS peer and host verified, at most 5
// redirects, to http(s) only); file:///absolute/path reads a local file, and
// file://relative/path a file in the content folder. Main thread only,
// apart from completions that run on the worker.
struct HttpClient {
    // A main-thread `done` gets the whole reply: reading a body there costs
    // the frame, so replies that need reading go through GetParsed.
    static HttpRequestId Get(const std::string& url, HttpCallback done,
                             HttpCompletion completion = HttpCompletion::MainThread,
                             HttpRequestOptions options = {});
    // A GET whose reply is read off the main thread, so that a large or
    // deeply nested reply never stalls a frame: `read` runs on the worker
    // and must touch nothing of its caller's but its own copies; `done` gets
    // what it returned on the main thread, during a later frame. A `read`
    // that throws is logged and the request ends without completion.
    template <class T>
    static HttpRequestId GetParsed(const std::string& url,
                                   std::function<T(const HttpResponse&)> read,
                                   std::function<void(T&)> done, HttpRequestOptions options = {}) {
        auto finish = std::make_shared<std::function<void(T&)>>(std::move(done));
        HttpReader reader = [read = std::move(read), finish](const HttpResponse& reply) {
            auto value = std::make_shared<T>(read(reply));
            return std::function<void()>([finish, value] { (*finish)(*value); });
        };
        return GetRead(url, std::move(reader), options);
    }
    static HttpRequestId GetRead(const std::string& url, HttpReader read,
                                 HttpRequestOptions options = {});
    // After this returns the completion neither runs nor will run. Unknown
    // or finished ids are ignored.
    static void Cancel(HttpRequestId id);

    // While on, http(s) requests to any host but the loopback interface fail
    // at once without touching the network (tests).
    static void SetLoopbackOnly(bool on);
    static bool loopbackOnly();

    // An HTTP date (RFC 7231 and its obsolete forms) as seconds since
    // 1970-01-01 UTC; nothing when the text is not a date.
    static std::optional<int64_t> ParseDate(const std::string& text);
};
