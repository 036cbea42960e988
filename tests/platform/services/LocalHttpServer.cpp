/*
 * Runs a small HTTP server on its own thread for the tests, and advances a world frame by frame
 * until a condition holds. Replies are registered as handlers that count their hits and can be
 * made to wait. The counts and the hold flag are shared by the test's thread and the handlers
 * under one mutex.
 */
#include "LocalHttpServer.h"

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>

#include "TestWorld.h"

LocalHttpServer::LocalHttpServer() : server_(std::make_unique<httplib::Server>()) {
    // One request per connection, so that stopping never waits for an idle
    // keep-alive connection.
    server_->set_keep_alive_max_count(1);
    // Bound here rather than on the thread, so the port is known before anyone asks for a URL.
    port_ = server_->bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    while (!server_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

LocalHttpServer::~LocalHttpServer() {
    // Must come first: a handler still waiting on the hold would keep the join below from
    // finishing.
    Release();
    server_->stop();
    thread_.join();
}

std::string LocalHttpServer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

void LocalHttpServer::Reply(const std::string& path, int status, std::string body, Headers headers,
                            bool chunked) {
    server_->Get(path, [this, path, status, body = std::move(body), headers = std::move(headers),
                        chunked](const httplib::Request&, httplib::Response& res) {
        {
            std::unique_lock lock(mutex_);
            // Counted before the wait, so a test can tell that a held request has arrived.
            ++hits_[path];
            // The wait gives up the mutex while it sleeps; otherwise Release and hits could never
            // take it.
            released_.wait(lock, [this] { return !holding_; });
        }
        res.status = status;
        for (const auto& [name, value] : headers) res.set_header(name, value);
        if (!chunked) {
            res.set_content(body, "text/plain");
            return;
        }
        res.set_chunked_content_provider(
            "text/plain", [body](size_t offset, httplib::DataSink& sink) {
                if (offset >= body.size()) {
                    sink.done();
                    return true;
                }
                // At most 64 KiB per call: a body of 196608 bytes goes out in three pieces, and a
                // fourth call, with the offset at the end, closes the stream.
                size_t n = std::min<size_t>(64 * 1024, body.size() - offset);
                return sink.write(body.data() + offset, n);
            });
    });
}

void LocalHttpServer::Hold() {
    std::lock_guard lock(mutex_);
    holding_ = true;
}

void LocalHttpServer::Release() {
    {
        std::lock_guard lock(mutex_);
        holding_ = false;
    }
    released_.notify_all();
}

int LocalHttpServer::hits(const std::string& path) const {
    std::lock_guard lock(mutex_);
    auto it = hits_.find(path);
    return it == hits_.end() ? 0 : it->second;
}

int LocalHttpServer::RefusedPort() {
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // The port in the address is zero, so the system picks a free one, which getsockname reads
    // back.
    bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    close(fd);  // bound but never listening, now closed: connections are refused
    return ntohs(address.sin_port);
}

bool FrameUntil(TestWorld& world, const std::function<bool()>& done, double realSeconds) {
    auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(realSeconds);
    // Asked before the clock, so a condition that already holds succeeds without running a frame.
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        world.Frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}
