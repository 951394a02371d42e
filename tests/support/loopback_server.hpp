#pragma once
// A small HTTP server for tests on 127.0.0.1 and a port the system picks. It serves a table of paths, each as
// a plain answer, a chosen error status (a redirect with its location), an answer without a length, a slow drip,
// one that stalls halfway, one cut off halfway, or a body without end.
// It is bounded: it answers at most `max_requests` requests (503 after that) and shuts itself down after
// `lifetime`, so a test that goes wrong cannot hang on it.
#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>

namespace test_support {

struct Served {
    enum class Way { whole, no_length, drip, no_length_drip, stall, cut, endless };
    std::string body;
    int status = 200;
    Way way = Way::whole;
    int drip_ms = 0;         // pause after each drip chunk
    size_t drip_bytes = 0;   // bytes of each drip chunk; 0: a tenth of the body
    std::string location{};  // where a redirect points
};

class LoopbackServer {
public:
    explicit LoopbackServer(std::map<std::string, Served> paths = {}, int max_requests = 200,
                            std::chrono::milliseconds lifetime = std::chrono::seconds(30))
        : paths_(std::move(paths)), max_requests_(max_requests) {
        server_.set_keep_alive_max_count(1);  // each answer closes its connection, so stopping never waits
        server_.Get(R"(/(.+))", [this](const httplib::Request& req, httplib::Response& res) { answer(req, res); });
        port_ = server_.bind_to_any_port("127.0.0.1");
        listener_ = std::thread([this] { server_.listen_after_bind(); });
        watchdog_ = std::thread([this, lifetime] {
            std::unique_lock<std::mutex> hold(watch_);
            if (!wake_.wait_for(hold, lifetime, [this] { return stopping_.load(); })) server_.stop();
        });
    }
    ~LoopbackServer() {
        {
            std::lock_guard<std::mutex> hold(watch_);
            stopping_ = true;
        }
        wake_.notify_all();
        server_.stop();
        listener_.join();
        watchdog_.join();
    }

    int port() const { return port_; }
    std::string base() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }
    int requests() const { return requests_; }
    int requests_for(const std::string& path) const {
        std::lock_guard<std::mutex> hold(paths_lock_);
        auto it = asked_.find(path);
        return it == asked_.end() ? 0 : it->second;
    }
    void serve(const std::string& path, Served what) {
        std::lock_guard<std::mutex> hold(paths_lock_);
        paths_[path] = std::move(what);
    }

    // A port on which nothing listens: one this process held a moment ago and let go.
    static int closed_port() {
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        int port = 0;
        if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
            ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0)
            port = ntohs(address.sin_port);
        ::close(fd);
        return port;
    }

private:
    void answer(const httplib::Request& req, httplib::Response& res) {
        if (++requests_ > max_requests_) {
            res.status = 503;
            return;
        }
        Served what;
        {
            std::lock_guard<std::mutex> hold(paths_lock_);
            const std::string path = req.matches[1];
            ++asked_[path];
            auto it = paths_.find(path);
            if (it == paths_.end()) {
                res.status = 404;
                return;
            }
            what = it->second;
        }
        res.status = what.status;
        if (!what.location.empty()) res.set_header("Location", what.location);
        if (what.status != 200) return;
        const auto body = std::make_shared<std::string>(what.body);
        switch (what.way) {
        case Served::Way::whole:
            res.set_content(*body, "application/octet-stream");
            break;
        case Served::Way::no_length:
            res.set_chunked_content_provider("application/octet-stream", [body](size_t, httplib::DataSink& sink) {
                sink.write(body->data(), body->size());
                sink.done();
                return true;
            });
            break;
        case Served::Way::no_length_drip:
            res.set_chunked_content_provider("application/octet-stream",
                                             [this, body, what](size_t offset, httplib::DataSink& sink) {
                                                 if (offset >= body->size()) {
                                                     sink.done();
                                                     return true;
                                                 }
                                                 return drip(*body, what, offset, sink);
                                             });
            break;
        case Served::Way::endless:
            res.set_chunked_content_provider("application/octet-stream", [this, body](size_t, httplib::DataSink& sink) {
                return !stopping_ && sink.write(body->data(), body->size());
            });
            break;
        case Served::Way::drip:
        case Served::Way::stall:
        case Served::Way::cut:
            res.set_content_provider(body->size(), "application/octet-stream",
                                     [this, body, what](size_t offset, size_t, httplib::DataSink& sink) {
                                         return drip(*body, what, offset, sink);
                                     });
            break;
        }
    }

    // A tenth of the body at a time (or drip_bytes); a stall sends half and then nothing until the server
    // stops, a cut sends half and closes the connection.
    bool drip(const std::string& body, const Served& what, size_t offset, httplib::DataSink& sink) {
        if (what.way == Served::Way::cut && offset >= body.size() / 2) return false;
        if (what.way == Served::Way::stall && offset >= body.size() / 2) {
            while (!stopping_ && sink.is_writable()) std::this_thread::sleep_for(std::chrono::milliseconds(10));
            return false;
        }
        const size_t step = what.drip_bytes > 0 ? what.drip_bytes : std::max<size_t>(1, body.size() / 10);
        const size_t n = std::min(step, body.size() - offset);
        sink.write(body.data() + offset, n);
        std::this_thread::sleep_for(std::chrono::milliseconds(what.drip_ms));
        return !stopping_;
    }

    httplib::Server server_;
    std::map<std::string, Served> paths_;
    std::map<std::string, int> asked_;
    mutable std::mutex paths_lock_;
    int max_requests_;
    std::atomic<int> requests_{0};
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    std::mutex watch_;
    std::condition_variable wake_;
    std::thread listener_, watchdog_;
};

}  // namespace test_support
