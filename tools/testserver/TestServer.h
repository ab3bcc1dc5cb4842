#pragma once
// A local stand-in for the game server, for tests and the demo. It speaks the server side of
// the frame protocol on loopback: reads request frames, checks each message's digest with the
// configured key, decodes the requests by request id and answers from a script. It holds no
// game rules, only the script.
//
// Script (JSON):
// {
//   "answerHeartbeats": true,                  // request 1 gets a frame holding answer 1
//   "silentWhen": "dropped",                   // while this flag is up nothing is answered
//   "requestClasses": [{"id": 5, "clsName": "com.varn.messages.LoginRequest"}],  // extra rows
//   "rules": [{ "on": 5, "fields": {"userName": "liubei"},          // fields optional
//               "frames": [{"zip": 0, "send": [{"id": 5, "class": "...", "fields": {...}}]},
//                          {"after": 4, "send": [...]}],           // seconds after the answer
//               "close": false, "abort": false,                     // close after answering;
//                                                                   // abort resets the connection
//               "delay": 2.5,                                       // seconds before answering
//               "sets": "newRole", "when": "newRole", "unless": "newRole" }],  // flags, below
//   "pushes": [{"after": 1.5, "zip": 1, "send": [...]}]            // seconds after accepting
// }
// "send" directly in a rule is one frame (with the rule's "zip"). The first rule that
// matches a request answers it; a rule without frames answers with nothing. Flags are the
// server's own memory across its connections: a rule with "sets" raises its flag once it
// answers, one with "when" matches only while its flag is up, one with "unless" only while it
// is down (a road that logs in to a new server gets the new player's answers from then on).
// Values are the rest of that memory, so that answers echo what earlier requests carried and
// count what they spent:
//   "values": {"roleName": "林云飞", "gold": 880},                   // every value, as it starts
//   rule: "keep": {"roleName": {"from": "nickName"},                 // the request's field
//                  "gold": {"add": -20}, "level": 30}                // added to; set
// A rule keeps its values before it answers, so its own answer carries them. In a response's
// fields a text "${name}" is the value itself (a number stays a number), and "${name}" within a
// longer text is the value's text ("队长：${roleName}"). A value the script does not list, an
// "add" to a value that is not a number and a "from" that names no field are errors of the
// script; a request without the field leaves the value as it was.
// A walk in stages starts each stage from where the one before left the values:
//   "stages": {"forge": {"gold": 880, "money": 47000}, "demo": {}}   // over "values"
// The server started for a stage (startStage) begins with that stage's values over "values". A
// stage that names a value the script does not list, or gives a number's value as anything but a
// number, is an error of the script, as is starting a stage the script does not name.
// A response may give its body as raw bytes instead of a class:
// {"id": 11, "raw": ["0f00010c000f4240", {"repeat": "00", "times": 1000000}, "00"]} (hex
// pieces and repeated hex pieces, joined), to send what no well-behaved server would. A
// response's "class" may be left out: the client's response-id table names it. With "fixture":
// true its fields start as the generated fixture of its class (every field set) and "fields"
// are merged over them.

#include "net/FrameCodec.h"
#include "platform/lang/Json.h"

#include <asio.hpp>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace testserver {

using Json = platform::lang::Json;
using com::varn::io::Bytes;

struct ScriptResponse {
    std::int16_t id = 0;
    std::string className;
    Json fields = Json::object();
    std::optional<Bytes> raw;  // the body as it stands, instead of className and fields
};

struct ScriptFrame {
    std::uint8_t zip = 0;
    std::vector<ScriptResponse> responses;
    double after = 0;  // of a rule's frames: seconds after the rule answers
};

// One value a rule keeps.
struct Keep {
    enum class Kind { Set, Add, From };
    std::string name;
    Kind kind = Kind::Set;
    Json value;         // Set: the new value; Add: the number added
    std::string field;  // From: the request's field whose value is kept
};

struct Rule {
    std::int16_t on = 0;
    std::optional<Json> fields;  // every listed field must equal the request's
    std::vector<ScriptFrame> frames;
    std::vector<Keep> keeps;
    bool close = false;
    bool abort = false;
    double delay = 0;    // seconds between the request and the answer
    std::string sets;    // raised after answering; empty: none
    std::string when;    // must be up; empty: no condition
    std::string unless;  // must be down; empty: no condition
};

struct Push {
    double after = 0;
    ScriptFrame frame;
};

struct Script {
    bool answerHeartbeats = true;
    std::string silentWhen;  // a flag; while it is up the server answers nothing, heartbeats included
    std::map<std::int16_t, std::string> requestClasses;  // over the built-in table
    std::vector<Rule> rules;
    std::vector<Push> pushes;
    std::map<std::string, Json> values;  // as they start
    std::map<std::string, std::map<std::string, Json>> stages;  // each stage's start over values
};

// What the server has learnt since it started: the flags raised and the values kept.
struct ScriptMemory {
    std::set<std::string> flags;
    std::map<std::string, Json> values;
};

// False with a reason for a script that does not fit the form above.
bool parseScript(const Json& json, Script& script, std::string* error);
// Puts the start values of stage `name` over the script's values; false with a reason for a stage
// the script does not name.
bool startStage(Script& script, const std::string& name, std::string* error);
// Encodes a scripted frame; an unknown class or bad fields are an error.
std::optional<Bytes> buildFrame(const ScriptFrame& frame, std::string* error);

// The first rule that answers request `id` with these decoded fields now; null when none does.
const Rule* ruleFor(const Script& script, const ScriptMemory& memory, std::int16_t id, const Json& fields);
// Answers a request with its rule: keeps the rule's values, raises its flag and gives its frames
// with the values in place.
std::vector<ScriptFrame> answerWith(const Rule& rule, const Json& fields, ScriptMemory& memory);
// The frame with the values in place of their marks.
ScriptFrame withValues(const ScriptFrame& frame, const std::map<std::string, Json>& values);

// One message of a request frame.
struct RequestMessage {
    std::int16_t id = 0;
    Bytes body;
    std::string digest;
    bool digestOk = false;
};

struct RequestFrame {
    std::int32_t sessionId = 0;
    int filler = -1;  // filler length, -1 when the frame has none
    std::vector<RequestMessage> messages;
};

// Parses one complete request frame (length prefix included) and checks each digest.
std::optional<RequestFrame> parseRequestFrame(std::span<const std::uint8_t> frame, std::string_view digestKey,
                                              std::string* error);

// The request-id table the server decodes with: the built-in rows, then the script's.
std::string requestClassOf(const Script& script, std::int16_t id);

// The client's response-id table: the class of a response id, empty for none.
std::string responseClassOf(std::int16_t id);
// One response of every id of the response-id table, its fields the generated fixture of its
// class (every field set), in id order.
std::vector<ScriptResponse> responseFixtures();

// One request as the server saw it. Fields that the struct marks secret are masked.
struct RequestRecord {
    int connection = 0;  // 1 for the first accepted connection
    int frame = 0;       // 1 for the first frame of that connection
    int index = 0;       // position within the frame
    std::int32_t sessionId = 0;
    std::int16_t id = 0;
    std::string className;  // empty when the id has no class
    Json fields;            // null when undecoded
    bool digestOk = false;
    bool answered = false;  // a rule of the script (or the heartbeat answer) took it
    std::string error;      // why the body did not decode

    Json toJson() const;
};

class TestServer {
public:
    // port 0 takes an ephemeral port on the loopback address.
    TestServer(Script script, std::string digestKey, std::uint16_t port = 0, std::string address = "127.0.0.1");
    ~TestServer();
    TestServer(const TestServer&) = delete;
    TestServer& operator=(const TestServer&) = delete;

    std::uint16_t port() const { return m_port; }

    // Every request log line (JSON) also goes here; empty: none. Set before traffic starts.
    void setLogSink(std::function<void(const std::string&)> sink);

    std::vector<RequestRecord> requests() const;
    // The values as the requests so far have kept them.
    std::map<std::string, Json> values() const;
    int connections() const;
    int openConnections() const;
    // Sends a frame to every open connection; returns once it is written.
    void pushFrame(const Bytes& frame);
    // Resets every open connection (the peer sees a connection reset); returns once done.
    void abortConnections();
    void setAnswerHeartbeats(bool on);

    // Blocks until pred() holds (checked on every server event) or the time-out passes.
    bool waitFor(const std::function<bool()>& pred, std::chrono::milliseconds timeout = std::chrono::seconds(5));

    void stop();

private:
    struct Connection;
    void accept();
    void read(const std::shared_ptr<Connection>& connection);
    void onFrame(const std::shared_ptr<Connection>& connection, std::span<const std::uint8_t> frame);
    void send(const std::shared_ptr<Connection>& connection, std::shared_ptr<const Bytes> bytes);
    void answer(const std::shared_ptr<Connection>& connection, const Rule& rule, std::vector<ScriptFrame> frames);
    void sendFrame(const std::shared_ptr<Connection>& connection, const ScriptFrame& frame);
    void closeConnection(const std::shared_ptr<Connection>& connection, bool abort);
    void notify();
    void runOnServer(const std::function<void()>& job);

    Script m_script;
    std::string m_digestKey;
    asio::io_context m_io;
    asio::ip::tcp::acceptor m_acceptor;
    std::uint16_t m_port = 0;
    std::thread m_thread;

    mutable std::mutex m_mutex;
    std::condition_variable m_cv;
    std::vector<RequestRecord> m_requests;
    std::vector<std::shared_ptr<Connection>> m_open;
    int m_connections = 0;
    bool m_answerHeartbeats = true;
    ScriptMemory m_memory;
    std::function<void(const std::string&)> m_sink;
    bool m_stopped = false;
};

}  // namespace testserver
