/*
 * Answers HTTP requests over real sockets, with one thread accepting and one thread for each
 * connection. The constructor is listening before it starts the acceptor, so url() can be used as
 * soon as it returns. Each connection carries one request: it is read, recorded, passed to the
 * handler and answered, then closed. m_mutex guards the recorded requests, the stop flag and,
 * while the acceptor runs, the list of connection threads. Destruction has to wake two kinds of
 * sleepers, the acceptor through a pipe and hanging connections through the condition variable,
 * before it can join them.
 */
#include "LoopbackHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

namespace {
// The name must be given in lower case, since only the head is lowered. Lowering keeps the length,
// so positions found in the copy fit the original, whose value keeps its case. Starting the search
// at a line break prevents a match in the middle of another header's name.
std::string headerValue(const std::string& head, const std::string& name) {
    std::string lowerHead = head;
    for (char& c : lowerHead) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    auto at = lowerHead.find("\r\n" + name + ":");
    if (at == std::string::npos) return {};
    auto start = at + 2 + name.size() + 1;
    // The last header has no line break after it, as the head was cut there. end is then npos, and
    // substr takes everything that is left.
    auto end = head.find("\r\n", start);
    std::string value = head.substr(start, end - start);
    while (!value.empty() && value.front() == ' ') value.erase(0, 1);
    return value;
}

const char* reason(int status) {
    switch (status) {
    case 200: return "OK";
    case 301: return "Moved Permanently";
    case 302: return "Found";
    case 303: return "See Other";
    case 404: return "Not Found";
    case 500: return "Internal Server Error";
    default: return "Status";
    }
}
}  // namespace

LoopbackHttpServer::LoopbackHttpServer(Handler handler) : m_handler(std::move(handler)) {
    m_listen = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    int on = 1;
    ::setsockopt(m_listen, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free one, which getsockname reads back below.
    addr.sin_port = 0;
    ::bind(m_listen, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    ::listen(m_listen, 16);
    socklen_t len = sizeof addr;
    ::getsockname(m_listen, reinterpret_cast<sockaddr*>(&addr), &len);
    m_port = ntohs(addr.sin_port);
    // Must exist before the acceptor starts, because its first poll already watches the read end.
    if (::pipe(m_wake) != 0) std::abort();
    m_acceptor = std::thread([this] { acceptLoop(); });
}

LoopbackHttpServer::~LoopbackHttpServer() {
    {
        // Setting the flag under the mutex keeps a connection from testing it, missing the notify
        // and then sleeping for good.
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_cv.notify_all();
    char b = 0;
    (void)!::write(m_wake[1], &b, 1);
    // Joined first: the acceptor is what adds connection threads, so after this the list no longer
    // changes and can be walked without the lock.
    m_acceptor.join();
    for (auto& t : m_connections) t.join();
    ::close(m_listen);
    ::close(m_wake[0]);
    ::close(m_wake[1]);
}

std::string LoopbackHttpServer::url(const std::string& target) const {
    return "http://127.0.0.1:" + std::to_string(m_port) + target;
}

std::vector<LoopbackHttpServer::Seen> LoopbackHttpServer::requests() const {
    std::lock_guard lock(m_mutex);
    return m_seen;
}

void LoopbackHttpServer::acceptLoop() {
    while (true) {
        pollfd fds[2] = {{m_listen, POLLIN, 0}, {m_wake[0], POLLIN, 0}};
        if (::poll(fds, 2, -1) < 0) continue;
        // Looked at before the listening socket, so no new connection is taken once stopping has
        // begun.
        if (fds[1].revents) return;
        int fd = ::accept4(m_listen, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0) continue;
        std::lock_guard lock(m_mutex);
        m_connections.emplace_back([this, fd] { serve(fd); });
    }
}

void LoopbackHttpServer::serve(int fd) {
    std::string data;
    char buffer[4096];
    std::size_t headEnd = std::string::npos;
    while (headEnd == std::string::npos) {
        ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        if (n <= 0) {
            ::close(fd);
            return;
        }
        data.append(buffer, static_cast<std::size_t>(n));
        // Searches all data so far, since the blank line may be split between two reads. Bytes of
        // the body may already follow it.
        headEnd = data.find("\r\n\r\n");
    }
    std::string head = data.substr(0, headEnd);
    // A missing header gives an empty text, which strtoul turns into 0: no body is awaited.
    std::size_t length = std::strtoul(headerValue(head, "content-length").c_str(), nullptr, 10);
    while (data.size() < headEnd + 4 + length) {
        ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        if (n <= 0) break;
        data.append(buffer, static_cast<std::size_t>(n));
    }
    Seen seen;
    std::size_t sp1 = head.find(' ');
    std::size_t sp2 = head.find(' ', sp1 + 1);
    seen.method = head.substr(0, sp1);
    // For "GET /ok HTTP/1.1" the spaces are at 3 and 7, so the target is the 7 - 3 - 1 = 3
    // characters from index 4.
    seen.target = head.substr(sp1 + 1, sp2 - sp1 - 1);
    seen.contentType = headerValue(head, "content-type");
    seen.body = data.substr(headEnd + 4, length);
    {
        // Recorded before the handler runs, so a test can see a request that will hang. The lock
        // is released before the handler is called.
        std::lock_guard lock(m_mutex);
        m_seen.push_back(seen);
    }
    Response response = m_handler(seen);
    if (response.hang) {
        std::unique_lock lock(m_mutex);
        m_cv.wait(lock, [&] { return m_stopping; });
        ::close(fd);
        return;
    }
    std::string out = "HTTP/1.1 " + std::to_string(response.status) + " " +
                      reason(response.status) + "\r\nContent-Length: " +
                      std::to_string(response.body.size()) + "\r\nConnection: close\r\n";
    for (const auto& [name, value] : response.headers) out += name + ": " + value + "\r\n";
    out += "\r\n" + response.body;
    std::size_t sent = 0;
    while (sent < out.size()) {
        // The client may have cancelled and closed its end; with this flag that gives an error
        // return here, not a signal that ends the test process. A send may also take just part of
        // the data, hence the loop.
        ssize_t n = ::send(fd, out.data() + sent, out.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) break;
        sent += static_cast<std::size_t>(n);
    }
    ::close(fd);
}
