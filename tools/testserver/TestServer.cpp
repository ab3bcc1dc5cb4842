#include "testserver/TestServer.h"

#include "net/FrameAssembler.h"
#include "net/Util.h"
#include "platform/lang/Md5.h"
#include "protocol/Fixtures.h"
#include "protocol/Registry.h"

#include <algorithm>
#include <cctype>
#include <future>

namespace protocol::generated {
::protocol::FixtureTable fixtureTable();
}  // namespace protocol::generated

namespace testserver {

namespace detail {
const char* builtinRequestItemListJson();
const char* builtinResponseItemListJson();
}  // namespace detail

namespace Util = com::varn::io::Util;

namespace {

const std::map<std::int16_t, std::string>& builtinRequestClasses() {
    static const std::map<std::int16_t, std::string> table = [] {
        std::map<std::int16_t, std::string> rows;
        auto json = platform::lang::parseJson(detail::builtinRequestItemListJson());
        if (json && json->contains("items"))
            for (const auto& row : (*json)["items"])
                rows.emplace(static_cast<std::int16_t>(row["id"].get<int>()), row["clsName"].get<std::string>());
        return rows;
    }();
    return table;
}

// The client's response-id table: the class it decodes each response id into.
const std::map<std::int16_t, std::string>& builtinResponseClasses() {
    static const std::map<std::int16_t, std::string> table = [] {
        std::map<std::int16_t, std::string> rows;
        auto json = platform::lang::parseJson(detail::builtinResponseItemListJson());
        if (json && json->contains("value") && (*json)["value"].contains("items"))
            for (const auto& row : (*json)["value"]["items"])
                rows.emplace(static_cast<std::int16_t>(row["id"].get<int>()), row["clsName"].get<std::string>());
        return rows;
    }();
    return table;
}

std::optional<Json> fixtureOf(const std::string& className) {
    for (const auto& f : protocol::generated::fixtureTable())
        if (f.name == className) return platform::lang::parseJson(std::string(f.json));
    return std::nullopt;
}

std::string lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// The struct's text form masks its secret fields; mask the same fields of its JSON form.
Json maskedFields(const protocol::TBase& value) {
    Json fields = Json::parse(value.toJson().dump());
    const std::string text = value.ToString();
    const std::string mark = ": ******";
    std::set<std::string> secret;
    for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + 1)) {
        std::size_t begin = text.find_last_of("(,", at);
        if (begin == std::string::npos) continue;
        secret.insert(lower(text.substr(begin + 1, at - begin - 1)));
    }
    if (fields.is_object())
        for (auto& [key, v] : fields.items())
            if (secret.count(lower(key))) v = "******";
    return fields;
}

bool matches(const Json& want, const Json& have) {
    if (!want.is_object()) return true;
    if (!have.is_object()) return false;
    for (const auto& [key, v] : want.items()) {
        auto it = have.find(key);
        if (it == have.end() || *it != v) return false;
    }
    return true;
}

// Raw body pieces: hex strings and {"repeat": hex, "times": n}; at most 64 MiB in all.
bool parseRaw(const Json& pieces, Bytes& out, std::string* error) {
    constexpr std::size_t kMaxRaw = std::size_t{64} * 1024 * 1024;
    auto fail = [&](const char* why) {
        if (error) *error = std::string("send: raw: ") + why;
        return false;
    };
    if (!pieces.is_array()) return fail("not a list");
    for (const auto& piece : pieces) {
        const bool repeated = piece.is_object();
        const Json& hex = repeated ? piece.value("repeat", Json()) : piece;
        if (!hex.is_string()) return fail("each piece is a hex string or {repeat, times}");
        auto bytes = protocol::fromHex(hex.get<std::string>());
        if (!bytes) return fail("bad hex");
        long long times = 1;
        if (repeated) {
            const Json n = piece.value("times", Json());
            if (!n.is_number_integer() || n.get<long long>() < 0) return fail("times must be a count");
            times = n.get<long long>();
        }
        if (!bytes->empty() && static_cast<unsigned long long>(times) > (kMaxRaw - out.size()) / bytes->size())
            return fail("body too large");
        for (long long i = 0; i < times; ++i) out.insert(out.end(), bytes->begin(), bytes->end());
    }
    return true;
}

bool parseSend(const Json& list, std::vector<ScriptResponse>& out, std::string* error) {
    if (!list.is_array()) {
        if (error) *error = "send: not a list";
        return false;
    }
    for (const auto& item : list) {
        const bool raw = item.is_object() && item.contains("raw");
        if (!item.is_object() || !item.contains("id") || !item["id"].is_number_integer() ||
            (item.contains("class") && !item["class"].is_string())) {
            if (error) *error = "send: each response needs an integer id (and a class, when given, as text)";
            return false;
        }
        ScriptResponse r;
        r.id = static_cast<std::int16_t>(item["id"].get<int>());
        if (raw) {
            r.raw.emplace();
            if (!parseRaw(item["raw"], *r.raw, error)) return false;
            out.push_back(std::move(r));
            continue;
        }
        r.className = item.contains("class") ? item["class"].get<std::string>() : responseClassOf(r.id);
        if (r.className.empty()) {
            if (error) *error = "send: response " + std::to_string(r.id) + " has no class in the response table";
            return false;
        }
        if (item.value("fixture", false)) {
            auto fixture = fixtureOf(r.className);
            if (!fixture) {
                if (error) *error = "send: no fixture for " + r.className;
                return false;
            }
            r.fields = std::move(*fixture);
        }
        if (item.contains("fields")) r.fields.merge_patch(item["fields"]);
        out.push_back(std::move(r));
    }
    if (out.size() > 255) {
        if (error) *error = "send: more than 255 responses in one frame";
        return false;
    }
    return true;
}

bool parseFrame(const Json& json, ScriptFrame& frame, std::string* error) {
    frame.zip = static_cast<std::uint8_t>(json.value("zip", 0));
    return parseSend(json.contains("send") ? json["send"] : Json::array(), frame.responses, error);
}

// Calls `mark(name, begin, end)` for each "${name}" of the text, the name of letters, digits
// and underscores; other text is left as it stands.
template <class Mark>
void forEachMark(const std::string& text, Mark mark) {
    for (std::size_t at = text.find("${"); at != std::string::npos; at = text.find("${", at + 1)) {
        std::size_t end = at + 2;
        while (end < text.size() && (std::isalnum(static_cast<unsigned char>(text[end])) || text[end] == '_')) ++end;
        if (end == at + 2 || end >= text.size() || text[end] != '}') continue;
        mark(text.substr(at + 2, end - at - 2), at, end + 1);
    }
}

// The names of the values that the fields mark, anywhere within them.
void markedNames(const Json& json, std::set<std::string>& names) {
    if (json.is_string()) {
        forEachMark(json.get<std::string>(), [&](const std::string& name, std::size_t, std::size_t) { names.insert(name); });
    } else if (json.is_structured()) {
        for (const auto& item : json) markedNames(item, names);
    }
}

std::string textOf(const Json& value) { return value.is_string() ? value.get<std::string>() : value.dump(); }

Json substituted(const Json& json, const std::map<std::string, Json>& values) {
    if (json.is_string()) {
        const std::string& text = json.get<std::string>();
        std::string out;
        std::size_t done = 0;
        std::optional<Json> whole;
        forEachMark(text, [&](const std::string& name, std::size_t begin, std::size_t end) {
            auto it = values.find(name);
            if (it == values.end() || begin < done) return;
            if (begin == 0 && end == text.size()) whole = it->second;
            out += text.substr(done, begin - done) + textOf(it->second);
            done = end;
        });
        if (whole) return *whole;
        return done == 0 ? json : Json(out + text.substr(done));
    }
    if (json.is_object()) {
        Json out = Json::object();
        for (const auto& [key, item] : json.items()) out[key] = substituted(item, values);
        return out;
    }
    if (json.is_array()) {
        Json out = Json::array();
        for (const auto& item : json) out.push_back(substituted(item, values));
        return out;
    }
    return json;
}

bool parseKeeps(const Json& json, const std::map<std::string, Json>& values, std::vector<Keep>& keeps,
                std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error) *error = "script: keep: " + why;
        return false;
    };
    if (!json.is_object()) return fail("not an object");
    for (const auto& [name, how] : json.items()) {
        auto declared = values.find(name);
        if (declared == values.end()) return fail("\"" + name + "\" is not one of the script's values");
        Keep keep;
        keep.name = name;
        if (how.is_object() && how.contains("from")) {
            if (!how["from"].is_string() || how["from"].get<std::string>().empty()) return fail(name + ": from names a field");
            keep.kind = Keep::Kind::From;
            keep.field = how["from"].get<std::string>();
        } else if (how.is_object() && how.contains("add")) {
            if (!how["add"].is_number() || !declared->second.is_number()) return fail(name + ": add is a number added to a number");
            keep.kind = Keep::Kind::Add;
            keep.value = how["add"];
        } else {
            keep.value = how;
        }
        keeps.push_back(std::move(keep));
    }
    return true;
}

// Each stage's start: values the script lists, a number's as a number.
bool parseStages(const Json& json, Script& script, std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error) *error = "script: stages: " + why;
        return false;
    };
    if (!json.is_object()) return fail("not an object");
    for (const auto& [stage, start] : json.items()) {
        if (!start.is_object()) return fail(stage + ": not an object");
        auto& values = script.stages[stage];
        for (const auto& [name, value] : start.items()) {
            auto declared = script.values.find(name);
            if (declared == script.values.end()) return fail(stage + ": \"" + name + "\" is not one of the script's values");
            if (declared->second.is_number() != value.is_number())
                return fail(stage + ": " + name + " is a number in the values and in every stage, or in none");
            values[name] = value;
        }
    }
    return true;
}

// Every value a response of the script marks is one of its values.
bool checkMarks(const Script& script, std::string* error) {
    std::set<std::string> names;
    auto collect = [&](const ScriptFrame& frame) {
        for (const auto& r : frame.responses)
            if (!r.raw) markedNames(r.fields, names);
    };
    for (const auto& rule : script.rules)
        for (const auto& frame : rule.frames) collect(frame);
    for (const auto& push : script.pushes) collect(push.frame);
    for (const auto& name : names)
        if (!script.values.contains(name)) {
            if (error) *error = "script: ${" + name + "} is not one of the script's values";
            return false;
        }
    return true;
}

}  // namespace

bool parseScript(const Json& json, Script& script, std::string* error) {
    if (!json.is_object()) {
        if (error) *error = "script: not an object";
        return false;
    }
    try {
        script.answerHeartbeats = json.value("answerHeartbeats", true);
        script.silentWhen = json.value("silentWhen", std::string());
        if (json.contains("values")) {
            if (!json["values"].is_object()) {
                if (error) *error = "script: values: not an object";
                return false;
            }
            for (const auto& [name, value] : json["values"].items()) script.values[name] = value;
        }
        if (json.contains("stages") && !parseStages(json["stages"], script, error)) return false;
        if (json.contains("requestClasses"))
            for (const auto& row : json["requestClasses"])
                script.requestClasses[static_cast<std::int16_t>(row.at("id").get<int>())] = row.at("clsName").get<std::string>();
        if (json.contains("rules")) {
            for (const auto& item : json["rules"]) {
                Rule rule;
                rule.on = static_cast<std::int16_t>(item.at("on").get<int>());
                if (item.contains("fields")) rule.fields = item["fields"];
                if (item.contains("send")) {
                    ScriptFrame frame;
                    if (!parseFrame(item, frame, error)) return false;
                    rule.frames.push_back(std::move(frame));
                }
                if (item.contains("frames"))
                    for (const auto& f : item["frames"]) {
                        ScriptFrame frame;
                        if (!parseFrame(f, frame, error)) return false;
                        frame.after = f.value("after", 0.0);
                        if (frame.after < 0) {
                            if (error) *error = "script: a frame's after is negative";
                            return false;
                        }
                        rule.frames.push_back(std::move(frame));
                    }
                rule.close = item.value("close", false);
                rule.abort = item.value("abort", false);
                rule.delay = item.value("delay", 0.0);
                if (rule.delay < 0) {
                    if (error) *error = "script: a rule's delay is negative";
                    return false;
                }
                rule.sets = item.value("sets", std::string());
                rule.when = item.value("when", std::string());
                rule.unless = item.value("unless", std::string());
                if (item.contains("keep") && !parseKeeps(item["keep"], script.values, rule.keeps, error)) return false;
                script.rules.push_back(std::move(rule));
            }
        }
        if (json.contains("pushes"))
            for (const auto& item : json["pushes"]) {
                Push push;
                push.after = item.value("after", 0.0);
                if (!parseFrame(item, push.frame, error)) return false;
                script.pushes.push_back(std::move(push));
            }
    } catch (const std::exception& e) {
        if (error) *error = std::string("script: ") + e.what();
        return false;
    }
    return checkMarks(script, error);
}

bool startStage(Script& script, const std::string& name, std::string* error) {
    auto stage = script.stages.find(name);
    if (stage == script.stages.end()) {
        if (error) *error = "script: no stage \"" + name + "\"";
        return false;
    }
    for (const auto& [value, start] : stage->second) script.values[value] = start;
    return true;
}

const Rule* ruleFor(const Script& script, const ScriptMemory& memory, std::int16_t id, const Json& fields) {
    for (const auto& rule : script.rules) {
        if (rule.on != id || (rule.fields && !matches(*rule.fields, fields))) continue;
        if (!rule.when.empty() && !memory.flags.contains(rule.when)) continue;
        if (!rule.unless.empty() && memory.flags.contains(rule.unless)) continue;
        return &rule;
    }
    return nullptr;
}

std::vector<ScriptFrame> answerWith(const Rule& rule, const Json& fields, ScriptMemory& memory) {
    for (const Keep& keep : rule.keeps) {
        Json& value = memory.values[keep.name];
        switch (keep.kind) {
        case Keep::Kind::Set: value = keep.value; break;
        case Keep::Kind::Add:
            if (value.is_number_integer() && keep.value.is_number_integer())
                value = value.get<long long>() + keep.value.get<long long>();
            else if (value.is_number())
                value = value.get<double>() + keep.value.get<double>();
            break;
        case Keep::Kind::From:
            if (fields.is_object() && fields.contains(keep.field)) value = fields[keep.field];
            break;
        }
    }
    if (!rule.sets.empty()) memory.flags.insert(rule.sets);
    std::vector<ScriptFrame> frames;
    for (const auto& frame : rule.frames) frames.push_back(withValues(frame, memory.values));
    return frames;
}

ScriptFrame withValues(const ScriptFrame& frame, const std::map<std::string, Json>& values) {
    ScriptFrame out = frame;
    for (auto& r : out.responses)
        if (!r.raw) r.fields = substituted(r.fields, values);
    return out;
}

std::optional<Bytes> buildFrame(const ScriptFrame& frame, std::string* error) {
    std::vector<std::pair<std::int16_t, Bytes>> messages;
    for (const auto& r : frame.responses) {
        if (r.raw) {
            messages.emplace_back(r.id, *r.raw);
            continue;
        }
        auto value = protocol::createStruct(r.className);
        if (!value) {
            if (error) *error = "no class " + r.className;
            return std::nullopt;
        }
        try {
            value->fromJson(nlohmann::json::parse(r.fields.dump()));
        } catch (const std::exception& e) {
            if (error) *error = r.className + ": " + e.what();
            return std::nullopt;
        }
        auto encoded = protocol::encode(*value);
        if (!encoded) {
            if (error) *error = encoded.error;
            return std::nullopt;
        }
        messages.emplace_back(r.id, std::move(encoded.bytes));
    }
    return com::varn::io::encodeResponseFrame(messages, frame.zip);
}

std::optional<RequestFrame> parseRequestFrame(std::span<const std::uint8_t> frame, std::string_view digestKey,
                                              std::string* error) {
    auto fail = [&](const char* why) -> std::optional<RequestFrame> {
        if (error) *error = why;
        return std::nullopt;
    };
    if (frame.size() < 9) return fail("request frame too short");
    RequestFrame out;
    out.sessionId = Util::byteArray2Int(frame.data() + 4);
    std::size_t pos = 8;
    // The count byte is never 0, while a filler length (100 to 200) starts with a 0 byte.
    if (frame[pos] == 0) {
        if (frame.size() < pos + 4) return fail("filler length cut off");
        const std::int32_t n = Util::byteArray2Int(frame.data() + pos);
        if (n < 0 || frame.size() - pos - 4 < static_cast<std::size_t>(n)) return fail("filler cut off");
        out.filler = n;
        pos += 4 + static_cast<std::size_t>(n);
    }
    if (pos >= frame.size()) return fail("count cut off");
    const int count = frame[pos++];
    platform::lang::Md5 md5;
    for (int i = 0; i < count; ++i) {
        if (frame.size() - pos < 6) return fail("message header cut off");
        RequestMessage m;
        m.id = Util::byteArray2Short(frame.data() + pos);
        const std::int32_t length = Util::byteArray2Int(frame.data() + pos + 2);
        pos += 6;
        if (length < 0 || frame.size() - pos < static_cast<std::size_t>(length) + 32) return fail("message cut off");
        m.body.assign(frame.begin() + static_cast<std::ptrdiff_t>(pos), frame.begin() + static_cast<std::ptrdiff_t>(pos) + length);
        pos += static_cast<std::size_t>(length);
        m.digest.assign(reinterpret_cast<const char*>(frame.data() + pos), 32);
        pos += 32;
        m.digestOk = m.digest == com::varn::io::messageDigest(m.body, digestKey, md5);
        out.messages.push_back(std::move(m));
    }
    if (pos != frame.size()) return fail("bytes after the last message");
    return out;
}

std::string requestClassOf(const Script& script, std::int16_t id) {
    if (auto it = script.requestClasses.find(id); it != script.requestClasses.end()) return it->second;
    const auto& builtin = builtinRequestClasses();
    if (auto it = builtin.find(id); it != builtin.end()) return it->second;
    return {};
}

std::string responseClassOf(std::int16_t id) {
    const auto& table = builtinResponseClasses();
    auto it = table.find(id);
    return it == table.end() ? std::string() : it->second;
}

std::vector<ScriptResponse> responseFixtures() {
    std::vector<ScriptResponse> out;
    for (const auto& [id, className] : builtinResponseClasses()) {
        auto fixture = fixtureOf(className);
        if (!fixture) continue;
        out.push_back({id, className, std::move(*fixture), std::nullopt});
    }
    return out;
}

Json RequestRecord::toJson() const {
    Json j = Json::object();
    j["connection"] = connection;
    j["frame"] = frame;
    j["index"] = index;
    j["id"] = id;
    j["class"] = className;
    j["fields"] = fields;
    j["digestOk"] = digestOk;
    j["answered"] = answered;
    if (!error.empty()) j["error"] = error;
    return j;
}

struct TestServer::Connection {
    explicit Connection(asio::io_context& io) : socket(io) {}
    asio::ip::tcp::socket socket;
    int number = 0;
    int frames = 0;
    bool closed = false;
    std::array<std::uint8_t, 8192> buffer{};
    com::varn::io::FrameAssembler assembler{com::varn::io::kMaxPackageLength};
    std::vector<std::unique_ptr<asio::steady_timer>> timers;
};

TestServer::TestServer(Script script, std::string digestKey, std::uint16_t port, std::string address)
    : m_script(std::move(script)), m_digestKey(std::move(digestKey)), m_acceptor(m_io) {
    m_answerHeartbeats = m_script.answerHeartbeats;
    m_memory.values = m_script.values;
    asio::ip::tcp::endpoint endpoint(asio::ip::make_address(address), port);
    m_acceptor.open(endpoint.protocol());
    m_acceptor.set_option(asio::socket_base::reuse_address(true));
    m_acceptor.bind(endpoint);
    m_acceptor.listen();
    m_port = m_acceptor.local_endpoint().port();
    accept();
    m_thread = std::thread([this] { m_io.run(); });
}

TestServer::~TestServer() { stop(); }

void TestServer::stop() {
    {
        std::lock_guard lock(m_mutex);
        if (m_stopped) return;
        m_stopped = true;
    }
    asio::post(m_io, [this] {
        asio::error_code ec;
        m_acceptor.close(ec);
        for (auto& c : m_open) c->socket.close(ec);
    });
    m_io.stop();
    if (m_thread.joinable()) m_thread.join();
    notify();
}

void TestServer::setLogSink(std::function<void(const std::string&)> sink) {
    std::lock_guard lock(m_mutex);
    m_sink = std::move(sink);
}

std::vector<RequestRecord> TestServer::requests() const {
    std::lock_guard lock(m_mutex);
    return m_requests;
}

std::map<std::string, Json> TestServer::values() const {
    std::lock_guard lock(m_mutex);
    return m_memory.values;
}

int TestServer::connections() const {
    std::lock_guard lock(m_mutex);
    return m_connections;
}

int TestServer::openConnections() const {
    std::lock_guard lock(m_mutex);
    return static_cast<int>(m_open.size());
}

void TestServer::setAnswerHeartbeats(bool on) {
    std::lock_guard lock(m_mutex);
    m_answerHeartbeats = on;
}

void TestServer::runOnServer(const std::function<void()>& job) {
    std::promise<void> done;
    auto finished = done.get_future();
    asio::post(m_io, [&] {
        job();
        done.set_value();
    });
    finished.wait();
}

void TestServer::pushFrame(const Bytes& frame) {
    auto bytes = std::make_shared<const Bytes>(frame);
    runOnServer([&] {
        std::vector<std::shared_ptr<Connection>> open;
        {
            std::lock_guard lock(m_mutex);
            open = m_open;
        }
        for (auto& c : open) send(c, bytes);
    });
}

void TestServer::abortConnections() {
    runOnServer([&] {
        std::vector<std::shared_ptr<Connection>> open;
        {
            std::lock_guard lock(m_mutex);
            open = m_open;
        }
        for (auto& c : open) closeConnection(c, true);
    });
}

bool TestServer::waitFor(const std::function<bool()>& pred, std::chrono::milliseconds timeout) {
    std::unique_lock lock(m_mutex);
    return m_cv.wait_for(lock, timeout, [&] {
        lock.unlock();
        bool ok = pred();
        lock.lock();
        return ok;
    });
}

void TestServer::notify() { m_cv.notify_all(); }

void TestServer::accept() {
    auto connection = std::make_shared<Connection>(m_io);
    m_acceptor.async_accept(connection->socket, [this, connection](const asio::error_code& ec) {
        if (ec) return;
        {
            std::lock_guard lock(m_mutex);
            connection->number = ++m_connections;
            m_open.push_back(connection);
        }
        for (const auto& push : m_script.pushes) {
            auto timer = std::make_unique<asio::steady_timer>(m_io);
            timer->expires_after(std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                std::chrono::duration<double>(push.after)));
            const ScriptFrame* frame = &push.frame;
            timer->async_wait([this, connection, frame](const asio::error_code& tec) {
                if (tec || connection->closed) return;
                ScriptFrame now;
                {
                    std::lock_guard lock(m_mutex);
                    now = withValues(*frame, m_memory.values);
                }
                std::string error;
                if (auto bytes = buildFrame(now, &error)) send(connection, std::make_shared<const Bytes>(std::move(*bytes)));
            });
            connection->timers.push_back(std::move(timer));
        }
        notify();
        read(connection);
        accept();
    });
}

void TestServer::read(const std::shared_ptr<Connection>& connection) {
    connection->socket.async_read_some(asio::buffer(connection->buffer), [this, connection](const asio::error_code& ec,
                                                                                             std::size_t n) {
        if (ec) {
            closeConnection(connection, false);
            return;
        }
        auto outcome = connection->assembler.feed(std::span<const std::uint8_t>(connection->buffer.data(), n),
                                                  [&](std::span<const std::uint8_t> frame) {
                                                      onFrame(connection, frame);
                                                      return !connection->closed;
                                                  });
        if (outcome == com::varn::io::FrameAssembler::Result::Overlong) {
            closeConnection(connection, true);
            return;
        }
        if (!connection->closed) read(connection);
    });
}

void TestServer::onFrame(const std::shared_ptr<Connection>& connection, std::span<const std::uint8_t> frame) {
    const int frameNumber = ++connection->frames;
    std::string error;
    auto parsed = parseRequestFrame(frame, m_digestKey, &error);
    std::vector<RequestRecord> records;
    if (!parsed) {
        RequestRecord record;
        record.connection = connection->number;
        record.frame = frameNumber;
        record.error = error;
        records.push_back(std::move(record));
    } else {
        int index = 0;
        for (const auto& m : parsed->messages) {
            RequestRecord record;
            record.connection = connection->number;
            record.frame = frameNumber;
            record.index = index++;
            record.sessionId = parsed->sessionId;
            record.id = m.id;
            record.digestOk = m.digestOk;
            record.className = requestClassOf(m_script, m.id);
            if (record.className.empty()) {
                record.error = "no class for request " + std::to_string(m.id);
            } else if (auto decoded = protocol::decode(record.className, m.body); decoded) {
                record.fields = maskedFields(*decoded.value);
            } else {
                record.error = decoded.error;
            }
            records.push_back(std::move(record));
        }
    }
    bool answerHeartbeats;
    bool silent;
    {
        std::lock_guard lock(m_mutex);
        answerHeartbeats = m_answerHeartbeats;
        silent = !m_script.silentWhen.empty() && m_memory.flags.contains(m_script.silentWhen);
    }
    // Answers go out before the requests are recorded: whoever waits for a request to be
    // seen finds its answer already on the way.
    for (auto& r : records) {
        if (connection->closed) break;
        if (!r.digestOk || !r.error.empty()) continue;  // a message with a wrong digest gets no answer
        if (silent) continue;
        if (r.id == 1) {
            if (answerHeartbeats) {
                send(connection, std::make_shared<const Bytes>(com::varn::io::encodeResponseFrame({{1, Bytes{0}}})));
                r.answered = true;
            }
            continue;
        }
        const Rule* rule = nullptr;
        std::vector<ScriptFrame> frames;
        {
            std::lock_guard lock(m_mutex);
            rule = ruleFor(m_script, m_memory, r.id, r.fields);
            if (rule) frames = answerWith(*rule, r.fields, m_memory);
        }
        if (!rule) continue;
        r.answered = true;
        answer(connection, *rule, std::move(frames));
    }
    std::function<void(const std::string&)> sink;
    {
        std::lock_guard lock(m_mutex);
        for (const auto& r : records) m_requests.push_back(r);
        sink = m_sink;
    }
    if (sink)
        for (const auto& r : records) sink(platform::lang::writeJson(r.toJson()));
    notify();
}

void TestServer::answer(const std::shared_ptr<Connection>& connection, const Rule& rule, std::vector<ScriptFrame> frames) {
    if (rule.delay > 0) {
        // Later requests are answered meanwhile; this answer keeps its place on its timer, with
        // the values as they stood when the request came.
        auto timer = std::make_unique<asio::steady_timer>(m_io);
        timer->expires_after(std::chrono::duration_cast<std::chrono::steady_clock::duration>(
            std::chrono::duration<double>(rule.delay)));
        Rule now = rule;
        now.delay = 0;
        timer->async_wait([this, connection, now, frames = std::move(frames)](const asio::error_code& tec) {
            if (!tec && !connection->closed) answer(connection, now, frames);
        });
        connection->timers.push_back(std::move(timer));
        return;
    }
    for (const auto& frame : frames) {
        if (frame.after > 0) {
            // A later frame of the answer waits on its own timer; the connection may be gone by then.
            auto timer = std::make_unique<asio::steady_timer>(m_io);
            timer->expires_after(std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                std::chrono::duration<double>(frame.after)));
            timer->async_wait([this, connection, frame](const asio::error_code& tec) {
                if (!tec && !connection->closed) sendFrame(connection, frame);
            });
            connection->timers.push_back(std::move(timer));
            continue;
        }
        sendFrame(connection, frame);
    }
    if (rule.close || rule.abort) closeConnection(connection, rule.abort);
}

void TestServer::sendFrame(const std::shared_ptr<Connection>& connection, const ScriptFrame& frame) {
    std::string error;
    auto bytes = buildFrame(frame, &error);
    if (!bytes) {
        std::function<void(const std::string&)> sink;
        {
            std::lock_guard lock(m_mutex);
            sink = m_sink;
        }
        if (sink) sink(platform::lang::writeJson(Json{{"scriptError", error}}));
        return;
    }
    send(connection, std::make_shared<const Bytes>(std::move(*bytes)));
}

void TestServer::send(const std::shared_ptr<Connection>& connection, std::shared_ptr<const Bytes> bytes) {
    if (connection->closed) return;
    // One write at a time in order: a strand is not needed with the single I/O thread, and
    // asio::write on loopback completes without waiting for the peer for frames of this size.
    asio::error_code ec;
    asio::write(connection->socket, asio::buffer(*bytes), ec);
    if (ec) closeConnection(connection, false);
}

void TestServer::closeConnection(const std::shared_ptr<Connection>& connection, bool abort) {
    if (connection->closed) return;
    connection->closed = true;
    asio::error_code ec;
    if (abort) connection->socket.set_option(asio::socket_base::linger(true, 0), ec);
    else connection->socket.shutdown(asio::ip::tcp::socket::shutdown_both, ec);
    connection->socket.close(ec);
    for (auto& t : connection->timers) t->cancel();
    {
        std::lock_guard lock(m_mutex);
        m_open.erase(std::remove(m_open.begin(), m_open.end(), connection), m_open.end());
    }
    notify();
}

}  // namespace testserver
