// How fast a large answer arrives: the connection (its worker, reassembly and decoding) against
// a plain blocking read of the same bytes from the same local server, interleaved round by round.
// Reports megabytes per second of both and their ratio (the connection's share of the plain read).

#include <benchmark/benchmark.h>

#include <asio.hpp>

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <thread>

#include "net/QueueCache.h"
#include "net/ResponseProtocolManager.h"
#include "net/SocketClient.h"
#include "platform/lang/Json.h"
#include "protocol/account/Confirmation.h"
#include "protocol/account/Session.h"
#include "testserver/TestServer.h"

namespace {

using namespace com::varn::io;
using Clock = std::chrono::steady_clock;

const std::string kKey = "0123456789abcdef";
// A 16 MiB answer as eight warnings of 2 MiB each: one text may hold at most 4 MiB.
constexpr int kPieces = 8;
constexpr std::size_t kPieceBytes = 2 * 1024 * 1024;

std::shared_ptr<com::oru::data::ResponseProtocolManager> responseTable() {
    auto items = std::make_shared<std::vector<std::shared_ptr<com::oru::data::ResponseItem>>>();
    for (const auto& [id, cls] : {std::pair<std::int16_t, const char*>{5, "com.varn.messages.LoginResponse"},
                                  {27, "com.varn.messages.WarningResponse"}}) {
        auto row = std::make_shared<com::oru::data::ResponseItem>();
        row->setId(id);
        row->setClsName(cls);
        items->push_back(row);
    }
    auto list = std::make_shared<com::oru::data::ResponseItemList>();
    list->setItems(items);
    auto table = std::make_shared<com::oru::data::ResponseProtocolManager>();
    table->setRows(list);
    return table;
}

testserver::Script bigAnswer() {
    const std::string warning = R"({"id": 27, "class": "com.varn.messages.WarningResponse", "fields": {"warningContent": ")" +
                                std::string(kPieceBytes, 'x') + R"("}},)";
    std::string json = R"({"rules": [{"on": 5, "frames": [{"send": [)";
    for (int i = 0; i < kPieces; ++i) json += warning;
    json += R"({"id": 5, "class": "com.varn.messages.LoginResponse"}]}]}]})";
    testserver::Script script;
    std::string error;
    if (!testserver::parseScript(platform::lang::parseJson(json).value(), script, &error)) std::abort();
    return script;
}

void configure(QueueCache& queue, com::oru::data::ResponseProtocolManager& table) {
    queue.setResponseTable(&table);
    NetSettings settings;
    settings.digestKey = kKey;
    queue.applySettings(settings);
}

// The connection: from the request queued to every answer decoded in the queue.
double viaConnection(testserver::TestServer& server, com::oru::data::ResponseProtocolManager& table) {
    QueueCache queue;
    configure(queue, table);
    SocketClient client(queue);
    client.CheckState();
    client.Connect("127.0.0.1", server.port());
    while (!client.IsConnected()) std::this_thread::yield();
    const auto start = Clock::now();
    queue.sendRequest(std::make_shared<RequestWrapper>(5, std::make_shared<com::varn::messages::LoginRequest>()), false);
    while (queue.ResponseCount() < kPieces + 1) std::this_thread::yield();
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    client.Release();
    return seconds;
}

// The floor: the same request frame written on a plain socket, and the answer's frame read with
// blocking reads (its length prefix, then every byte; no reassembly, no decoding).
double viaPlainRead(testserver::TestServer& server, com::oru::data::ResponseProtocolManager& table,
                    std::size_t* answerBytes) {
    QueueCache queue;
    configure(queue, table);
    queue.sendRequest(std::make_shared<RequestWrapper>(5, std::make_shared<com::varn::messages::LoginRequest>()), false);
    const auto frame = queue.encode();
    asio::io_context io;
    asio::ip::tcp::socket socket(io);
    socket.connect({asio::ip::make_address("127.0.0.1"), server.port()});
    std::vector<std::uint8_t> buffer(1 << 20);
    const auto start = Clock::now();
    asio::write(socket, asio::buffer(*frame));
    std::uint8_t prefix[4];
    asio::read(socket, asio::buffer(prefix));
    const std::size_t length = (std::size_t{prefix[0]} << 24) | (std::size_t{prefix[1]} << 16) |
                               (std::size_t{prefix[2]} << 8) | std::size_t{prefix[3]};
    std::size_t got = 0;
    while (got < length) got += socket.read_some(asio::buffer(buffer.data(), std::min(buffer.size(), length - got)));
    *answerBytes = length + 4;
    return std::chrono::duration<double>(Clock::now() - start).count();
}

void BM_LargeAnswer(benchmark::State& state) {
    testserver::TestServer server(bigAnswer(), kKey);
    auto table = responseTable();
    std::size_t answerBytes = 0;
    double connection = 0, plain = 0;
    for (auto _ : state) {
        plain += viaPlainRead(server, *table, &answerBytes);
        connection += viaConnection(server, *table);
    }
    const double mb = static_cast<double>(answerBytes) / (1024.0 * 1024.0) * static_cast<double>(state.iterations());
    state.counters["connection_MBps"] = mb / connection;
    state.counters["plain_read_MBps"] = mb / plain;
    state.counters["share_of_plain"] = plain / connection;
    std::printf("a %.1f MB answer: the connection %.1f MB/s, a plain read %.1f MB/s (%.2f of the plain read)\n",
                static_cast<double>(answerBytes) / (1024.0 * 1024.0), mb / connection, mb / plain, plain / connection);
}
BENCHMARK(BM_LargeAnswer)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
