/*
 * Runs an io_context on one background thread, where accept() and read() re-arm themselves and the
 * handlers' shared pointers keep each Session alive. A request gathers in Session::data until it
 * is complete, then it is counted, matched to a route and answered once. The test's thread sets
 * routes and reads counters while the handlers use the same maps, so both sides take m_mutex.
 */
#pragma once
// A small HTTP/1.1 server on 127.0.0.1 (ephemeral port) for tests of HTTP clients.
// Routes answer a path (query ignored) with a status and a body, or echo the request body
// in brackets; a path without a route is held open without an answer (a server that never
// replies). Requests are counted per path.

#include <asio.hpp>

#include "support/Eventually.h"

#include <array>
#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace tk::test {

class LoopbackHttp {
public:
    struct Route {
        int status = 200;
        std::string body;
        bool echo = false;
    };

    // Port 0 lets the system pick a free port; base() asks the acceptor which one it got.
    LoopbackHttp() : m_acceptor(m_io, asio::ip::tcp::endpoint(asio::ip::make_address("127.0.0.1"), 0)) {
        // The first accept is queued before the thread starts, since run() returns at once when
        // there is no work.
        accept();
        m_thread = std::thread([this] { m_io.run(); });
    }
    ~LoopbackHttp() {
        // stop() makes run() return even with connections open or held; without it join() would
        // wait forever.
        m_io.stop();
        m_thread.join();
    }

    std::string base() const { return "http://127.0.0.1:" + std::to_string(m_acceptor.local_endpoint().port()); }
    std::string url(const std::string& path) const { return base() + path; }

    void route(const std::string& path, std::string body, int status = 200) {
        std::lock_guard lock(m_mutex);
        // Replaces an earlier route of the same path, an echo route included.
        m_routes[path] = {status, std::move(body)};
    }
    void route(const std::string& path, const std::vector<std::uint8_t>& body) {
        route(path, std::string(body.begin(), body.end()));
    }
    // Answers the request's body as "[body]".
    void echo(const std::string& path) {
        std::lock_guard lock(m_mutex);
        m_routes[path] = {200, {}, true};
    }
    int hits(const std::string& path) const {
        std::lock_guard lock(m_mutex);
        auto it = m_hits.find(path);
        return it == m_hits.end() ? 0 : it->second;
    }
    int totalHits() const {
        std::lock_guard lock(m_mutex);
        int n = 0;
        for (const auto& [p, c] : m_hits) n += c;
        return n;
    }

private:
    struct Session {
        explicit Session(asio::io_context& io) : socket(io) {}
        asio::ip::tcp::socket socket;
        std::string data;
        std::array<char, 4096> buffer{};
    };
    void accept() {
        auto session = std::make_shared<Session>(m_io);
        m_acceptor.async_accept(session->socket, [this, session](const asio::error_code& ec) {
            if (ec) return;
            read(session);
            accept();
        });
    }
    void read(const std::shared_ptr<Session>& s) {
        s->socket.async_read_some(asio::buffer(s->buffer), [this, s](const asio::error_code& ec, std::size_t n) {
            if (ec) return;
            s->data.append(s->buffer.data(), n);
            const auto end = s->data.find("\r\n\r\n");
            if (end == std::string::npos) return read(s);
            std::size_t length = 0;
            // Skips the 16 characters of "Content-Length: ". The name is matched in exactly this
            // spelling and only before the blank line; otherwise the body counts as empty.
            if (auto at = s->data.find("Content-Length: "); at != std::string::npos && at < end)
                length = std::stoul(s->data.substr(at + 16));
            if (s->data.size() < end + 4 + length) return read(s);
            // For "GET /a?x=1 HTTP/1.1" from is 4, the path is first "/a?x=1" and then "/a".
            const auto from = s->data.find(' ') + 1;
            std::string path = s->data.substr(from, s->data.find(' ', from) - from);
            path = path.substr(0, path.find('?'));
            Route r;
            {
                std::lock_guard lock(m_mutex);
                // Counted before the lookup, so requests that never get an answer show up in
                // hits() too.
                ++m_hits[path];
                auto it = m_routes.find(path);
                if (it == m_routes.end()) {
                    // Without this reference the session would end with the handler, and its
                    // socket would close instead of staying silent.
                    m_held.push_back(s);
                    return;
                }
                // Copied under the lock, so the reply can be built after it is released.
                r = it->second;
            }
            if (r.echo) r.body = "[" + s->data.substr(end + 4, length) + "]";
            auto reply = std::make_shared<std::string>("HTTP/1.1 " + std::to_string(r.status) + " X\r\nContent-Length: " +
                                                       std::to_string(r.body.size()) + "\r\nConnection: close\r\n\r\n" + r.body);
            // The handler does nothing but own the reply's text and the session until the write is
            // over; then the last reference goes and the socket closes.
            asio::async_write(s->socket, asio::buffer(*reply), [s, reply](const asio::error_code&, std::size_t) {});
        });
    }

    asio::io_context m_io;
    asio::ip::tcp::acceptor m_acceptor;
    std::thread m_thread;
    mutable std::mutex m_mutex;
    std::map<std::string, Route> m_routes;
    std::map<std::string, int> m_hits;
    // Declared after m_io, so the held sockets are destroyed before the io_context they belong to.
    std::vector<std::shared_ptr<Session>> m_held;
};

}  // namespace tk::test
