#pragma once
// A tiny HTTP/1.1 server on 127.0.0.1 (ephemeral port) for tests: every request goes to one
// handler, which answers with a status, headers and a body, or hangs until the server stops.

#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

class LoopbackHttpServer {
public:
    struct Seen {
        std::string method;
        std::string target;
        std::string contentType;
        std::string body;
    };
    struct Response {
        int status = 200;
        std::string body;
        std::vector<std::pair<std::string, std::string>> headers;
        bool hang = false;
    };
    using Handler = std::function<Response(const Seen&)>;

    explicit LoopbackHttpServer(Handler handler);
    ~LoopbackHttpServer();
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    int port() const { return m_port; }
    std::string url(const std::string& target) const;
    std::vector<Seen> requests() const;

private:
    void acceptLoop();
    void serve(int fd);

    Handler m_handler;
    int m_listen = -1;
    int m_wake[2] = {-1, -1};
    int m_port = 0;
    bool m_stopping = false;
    mutable std::mutex m_mutex;
    std::condition_variable m_cv;
    std::vector<Seen> m_seen;
    std::vector<std::thread> m_connections;
    std::thread m_acceptor;
};
