/*
 * Carries out GET requests on one worker thread and hands their outcomes back to the main thread.
 * Open registers a Transfer in `open` and queues it in `incoming`. Run takes it from there: Begin
 * answers blocked and file requests on the spot and gives the rest to libcurl, whose finished
 * handles pass through Conclude and Retire. Both routes meet in Finish, which may run a completion
 * or reader on the worker and then queues the Transfer in `finished` for AfterUpdate. The two
 * queues and `stopping` share one mutex, while `open` belongs to the main thread and `running` to
 * the worker.
 */
#include "platform/services/HttpWorker.h"

#include <curl/curl.h>

#include <atomic>
#include <exception>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <vector>

#include "platform/device/Device.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"

namespace {

// Ownership moves with the queues: the main thread fills the object before it enters `incoming`,
// the worker uses it until it enters `finished`, and then the main thread has it again.
// `cancelled` is the exception, as Cancel may set it at any point under `completionMutex`.
struct Transfer {
    HttpRequestId id = 0;
    std::string url;
    std::string filePath;  // set for file:// URLs
    bool blocked = false;  // a non-loopback host while loopback-only is on
    HttpCallback done;
    HttpReader read;                 // set: the worker reads the reply into `readDone`
    std::function<void()> readDone;  // worker-made, run on the main thread
    HttpCompletion completion = HttpCompletion::MainThread;
    HttpRequestOptions options;
    std::string userAgent;
    HttpResponse response;
    CURL* easy = nullptr;
    char errorBuffer[CURL_ERROR_SIZE] = {};
    bool overCap = false;
    // Tells AfterUpdate that the worker has already dealt with the completion, so that it does not
    // run twice.
    bool completedOnWorker = false;
    // Held while a worker completion runs, and by Cancel: once Cancel has
    // returned, the completion cannot start any more.
    std::mutex completionMutex;
    bool cancelled = false;
};

std::string CapText(size_t cap) {
    return "reply larger than " + std::to_string(cap) + " bytes";
}

// libcurl passes one header line at a time without a terminating zero, so the length has to come
// from `size * count`. Returning a different number would abort the transfer.
size_t OnHeader(char* data, size_t size, size_t count, void* user) {
    static_cast<Transfer*>(user)->response.ReadHeaderLine(std::string(data, size * count));
    return size * count;
}

size_t OnBody(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    size_t n = size * count;
    // Checked before the append, so the stored body never exceeds the cap. With a cap of 10 and 8
    // bytes held, a chunk of 3 makes 11 and stops the transfer, while a chunk of 2 still fits.
    if (t->response.body.size() + n > t->options.maxBodyBytes) {
        t->overCap = true;
        return 0;  // aborts the transfer
    }
    t->response.body.append(data, n);
    return n;
}

void ReadFile(Transfer& t) {
    std::ifstream in(t.filePath, std::ios::binary);
    if (!in) {
        t.response.error = "cannot read " + t.filePath;
        return;
    }
    // One byte more than the cap is enough to detect an oversized file without reading it all.
    // With a cap of 4, a 6-byte file yields 5 bytes and is refused; a 4-byte file yields 4 and
    // passes. A short read sets the stream's eof and fail bits but not bad(), so it does not count
    // as an error below.
    std::string body(t.options.maxBodyBytes + 1, '\0');
    in.read(body.data(), std::streamsize(body.size()));
    body.resize(size_t(in.gcount()));
    if (in.bad()) {
        t.response.error = "cannot read " + t.filePath;
    } else if (body.size() > t.options.maxBodyBytes) {
        t.response.error = CapText(t.options.maxBodyBytes);
    } else {
        // A file has no HTTP status, so a successful read reports 200 like a successful request.
        t.response.status = 200;
        t.response.body = std::move(body);
    }
}

bool IsLoopback(const std::string& url) {
    CURLU* u = curl_url();
    char* host = nullptr;
    bool loopback = false;
    if (curl_url_set(u, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK &&
        curl_url_get(u, CURLUPART_HOST, &host, 0) == CURLUE_OK) {
        std::string h = host;
        loopback = h == "localhost" || h == "[::1]" || h.rfind("127.", 0) == 0;
    }
    curl_free(host);
    curl_url_cleanup(u);
    return loopback;
}

// The handle keeps raw pointers to the Transfer and its error buffer, so the object must stay
// alive and in place until the handle is cleaned up. The entry in `running` ensures that.
void Configure(Transfer& t) {
    CURL* e = curl_easy_init();
    t.easy = e;
    // 2.5 seconds become 2500 ms. The limit covers the whole transfer, and the same value bounds
    // the connection phase.
    long timeoutMs = long(t.options.timeoutSeconds * 1000.0);
    curl_easy_setopt(e, CURLOPT_URL, t.url.c_str());
    curl_easy_setopt(e, CURLOPT_PRIVATE, &t);
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t.errorBuffer);
    // Stops libcurl from using signals for timeouts, which does not work well with several
    // threads.
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, timeoutMs);
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
    // This refuses a reply whose announced length is already too large. OnBody still has to count,
    // because a reply may announce no length.
    curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(t.options.maxBodyBytes));
    curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(e, CURLOPT_USERAGENT, t.userAgent.c_str());
    // The loopback interface is never reached through a proxy.
    if (IsLoopback(t.url)) curl_easy_setopt(e, CURLOPT_NOPROXY, "*");
    curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, OnHeader);
    curl_easy_setopt(e, CURLOPT_HEADERDATA, &t);
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, OnBody);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, &t);
}

// The status is read first so that it accompanies an error too. The cap comes before the general
// failure because OnBody's abort reaches here as a write error, whose text would hide the real
// reason. A completed transfer with status 404 gets the error "HTTP 404".
void Conclude(Transfer& t, CURLcode result) {
    HttpResponse& r = t.response;
    curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &r.status);
    if (t.overCap || result == CURLE_FILESIZE_EXCEEDED)
        r.error = CapText(t.options.maxBodyBytes);
    else if (result != CURLE_OK)
        r.error = t.errorBuffer[0] ? t.errorBuffer : curl_easy_strerror(result);
    else if (r.status >= 400)
        r.error = "HTTP " + std::to_string(r.status);
}

// A failing completion or read is logged and the frame goes on.
void Guarded(const Transfer& t, const char* what, const std::function<void()>& step) {
    try {
        step();
    } catch (const std::exception& e) {
        Debug::LogError(std::string("exception in the ") + what + " of GET " + t.url + ": " +
                        e.what());
    } catch (...) {
        Debug::LogError(std::string("exception in the ") + what + " of GET " + t.url);
    }
}

// A request has either `done` or `read`. For a read request, `readDone` is empty when the reader
// threw or returned nothing to run, and then nothing is called.
void RunCompletion(Transfer& t) {
    if (!t.read) {
        Guarded(t, "completion", [&] { t.done(t.response); });
    } else if (t.readDone) {
        Guarded(t, "completion", t.readDone);
    }
}

// On the worker. The reply is dropped once read: only what the reader kept
// travels to the main thread.
void ReadReply(Transfer& t) {
    Guarded(t, "reading", [&] { t.readDone = t.read(t.response); });
    t.response = HttpResponse();
}

}  // namespace

struct HttpWorker::Impl {
    CURLM* multi = nullptr;
    std::thread thread;
    std::mutex mutex;  // guards incoming, finished and stopping
    std::vector<std::shared_ptr<Transfer>> incoming;
    std::vector<std::shared_ptr<Transfer>> finished;
    bool stopping = false;
    // Main thread only.
    std::unordered_map<HttpRequestId, std::shared_ptr<Transfer>> open;
    // Starts at 1, so the first id differs from the 0 of an unfilled Transfer.
    HttpRequestId nextId = 1;
    // Worker only.
    std::vector<std::shared_ptr<Transfer>> running;

    HttpRequestId Open(std::shared_ptr<Transfer> t);
    void Run();
    void Begin(const std::shared_ptr<Transfer>& t);
    void Finish(const std::shared_ptr<Transfer>& t);
    void Retire(CURL* easy);
};

void HttpWorker::Impl::Run() {
    for (;;) {
        std::vector<std::shared_ptr<Transfer>> next;
        {
            // The lock covers just the swap, so the main thread can queue requests while this pass
            // does its file and network work.
            std::lock_guard lock(mutex);
            if (stopping) break;
            next.swap(incoming);
        }
        for (auto& t : next) Begin(t);
        int active = 0;
        curl_multi_perform(multi, &active);
        int queued = 0;
        while (CURLMsg* msg = curl_multi_info_read(multi, &queued)) {
            if (msg->msg != CURLMSG_DONE) continue;
            Transfer* t = nullptr;
            curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &t);
            // Conclude and the message's fields must be used before Retire, because removing the
            // handle from the multi invalidates the message.
            Conclude(*t, msg->data.result);
            Retire(msg->easy_handle);
        }
        // Sleeps until there is socket activity, a wakeup or one second has passed. A wakeup sent
        // before the poll begins makes it return at once, so a request queued after the swap above
        // does not wait out the second.
        curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
    }
    // Stopping skips Finish, so the completions of these transfers do not run. The handles have to
    // leave the multi before the destructor cleans it up.
    for (auto& t : running) {
        curl_multi_remove_handle(multi, t->easy);
        curl_easy_cleanup(t->easy);
    }
    running.clear();
}

void HttpWorker::Impl::Begin(const std::shared_ptr<Transfer>& t) {
    // These two branches finish without a curl handle, so `easy` stays null and they never enter
    // `running`.
    if (t->blocked) {
        t->response.error = "only loopback hosts may be reached: " + t->url;
        Finish(t);
    } else if (!t->filePath.empty()) {
        ReadFile(*t);
        Finish(t);
    } else {
        Configure(*t);
        curl_multi_add_handle(multi, t->easy);
        running.push_back(t);
    }
}

void HttpWorker::Impl::Retire(CURL* easy) {
    curl_multi_remove_handle(multi, easy);
    for (size_t i = 0; i < running.size(); ++i) {
        if (running[i]->easy != easy) continue;
        // This copy keeps the Transfer alive after the erase, when a cancelled request may have no
        // entry in `open` either. The handle is cleaned up before Finish can run any callback.
        std::shared_ptr<Transfer> t = running[i];
        running.erase(running.begin() + std::ptrdiff_t(i));
        curl_easy_cleanup(easy);
        t->easy = nullptr;
        Finish(t);
        return;
    }
}

void HttpWorker::Impl::Finish(const std::shared_ptr<Transfer>& t) {
    if (t->completion == HttpCompletion::WorkerThread) {
        // Held for the whole callback, so a Cancel from the main thread waits for a completion in
        // progress. It is released before `mutex` is taken below, so the two are not held together
        // here.
        std::lock_guard lock(t->completionMutex);
        if (!t->cancelled) RunCompletion(*t);
        t->completedOnWorker = true;
    } else if (t->read) {
        // Unlocked: a reader touches only its own copies, and a cancelled
        // request's result is dropped on the main thread.
        ReadReply(*t);
    }
    std::lock_guard lock(mutex);
    // Cancelled requests are queued as well; AfterUpdate drops them when it finds no entry in
    // `open`.
    finished.push_back(t);
}

HttpWorker::HttpWorker() : impl_(std::make_unique<Impl>()) {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    // The multi must exist before the thread starts, since Run uses it immediately.
    impl_->multi = curl_multi_init();
    impl_->thread = std::thread([impl = impl_.get()] { impl->Run(); });
}

HttpWorker::~HttpWorker() {
    {
        std::lock_guard lock(impl_->mutex);
        impl_->stopping = true;
    }
    // Without the wakeup, the join could wait up to a second for the poll to end. The multi is
    // cleaned up after the join because the worker uses it until Run returns.
    curl_multi_wakeup(impl_->multi);
    impl_->thread.join();
    curl_multi_cleanup(impl_->multi);
}

HttpRequestId HttpWorker::Submit(const std::string& url, HttpCallback done,
                                 HttpCompletion completion, HttpRequestOptions options) {
    auto t = std::make_shared<Transfer>();
    t->url = url;
    t->done = std::move(done);
    t->completion = completion;
    t->options = options;
    return impl_->Open(std::move(t));
}

HttpRequestId HttpWorker::SubmitRead(const std::string& url, HttpReader read,
                                     HttpRequestOptions options) {
    auto t = std::make_shared<Transfer>();
    t->url = url;
    t->read = std::move(read);
    t->options = options;
    return impl_->Open(std::move(t));
}

HttpRequestId HttpWorker::Impl::Open(std::shared_ptr<Transfer> t) {
    t->id = nextId++;
    const std::string& url = t->url;
    t->userAgent = "arena/" + Device::appVersion();
    const std::string fileScheme = "file://";
    if (url.rfind(fileScheme, 0) == 0) {
        std::filesystem::path path = url.substr(fileScheme.size());
        t->filePath = path.is_absolute()
                          ? path.string()
                          : (std::filesystem::path(Application::contentPath()) / path).string();
    } else if (HttpClient::loopbackOnly() && !IsLoopback(url)) {
        t->blocked = true;
    }
    HttpRequestId id = t->id;
    open.emplace(id, t);
    {
        std::lock_guard lock(mutex);
        incoming.push_back(std::move(t));
    }
    curl_multi_wakeup(multi);
    return id;
}

// An unknown or already completed id is ignored. The transfer itself is not aborted: the worker
// carries it to its end and the result is discarded.
void HttpWorker::Cancel(HttpRequestId id) {
    auto it = impl_->open.find(id);
    if (it == impl_->open.end()) return;
    {
        std::lock_guard lock(it->second->completionMutex);
        it->second->cancelled = true;
    }
    // Erased after the lock is released, because the entry shares ownership of the object that
    // holds the mutex.
    impl_->open.erase(it);
}

size_t HttpWorker::pendingCount() const {
    // A completion that ran on the worker is still counted until the next AfterUpdate removes its
    // entry.
    return impl_->open.size();
}

void HttpWorker::AfterUpdate() {
    std::vector<std::shared_ptr<Transfer>> arrived;
    {
        std::lock_guard lock(impl_->mutex);
        // Swapping the list out lets completions run without the mutex, so they may submit new
        // requests, which take it.
        arrived.swap(impl_->finished);
    }
    for (auto& t : arrived) {
        auto it = impl_->open.find(t->id);
        if (it == impl_->open.end()) continue;  // cancelled
        // Erased before the completion runs, so cancelling its own id there does nothing. A
        // completion that cancels a later request of this batch also works, as each one is looked
        // up afresh.
        impl_->open.erase(it);
        if (!t->completedOnWorker) RunCompletion(*t);
    }
}
