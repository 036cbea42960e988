#pragma once

#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

class TestWorld;
namespace httplib {
class Server;
}

// An HTTP server on 127.0.0.1 and a free port, for the tests of the network
// code: nothing in them reaches beyond the loopback interface.
class LocalHttpServer {
  public:
    using Headers = std::vector<std::pair<std::string, std::string>>;

    LocalHttpServer();
    ~LocalHttpServer();
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    // http://127.0.0.1:port followed by `path`.
    std::string url(const std::string& path = "/") const;
    // GET `path` answers with this status, body and headers. `chunked`
    // sends the body without a length.
    void Reply(const std::string& path, int status, std::string body, Headers headers = {},
               bool chunked = false);
    // Replies wait until Release (or the server's end).
    void Hold();
    void Release();
    int hits(const std::string& path) const;

    // A loopback port that nothing listens on.
    static int RefusedPort();

  private:
    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    int port_ = 0;
    mutable std::mutex mutex_;
    std::condition_variable released_;
    bool holding_ = false;
    std::map<std::string, int> hits_;
};

// Runs frames of 1/60 s until `done` holds or `realSeconds` of real time
// have passed; true when `done` held.
bool FrameUntil(TestWorld& world, const std::function<bool()>& done, double realSeconds = 5.0);
