/*
 * Sends each log line to standard error and to the registered sinks, filtered by one on/off flag
 * per level. The static functions share one LogState, built on first use. Its flags are atomic and
 * read without the lock, while the sink map, the id counter and the console switch change only
 * under the mutex. LogCapture is such a sink: it registers in its constructor and leaves in its
 * destructor.
 */
#include "platform/core/Log.h"

#include <array>
#include <atomic>
#include <cstdio>
#include <map>

namespace platform {
namespace {

struct LogState {
    // Recursive because sinks run with the mutex held: a sink that logs again on the same thread
    // would otherwise deadlock.
    std::recursive_mutex mutex;
    std::array<std::atomic<bool>, 5> enabled{true, true, true, true, true};
    std::map<int, Log::Sink> sinks;
    int nextId = 1;
    bool console = true;
};

LogState& state() {
    static LogState s;
    return s;
}

}  // namespace

const char* logLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return "debug";
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
        case LogLevel::Exception: return "exception";
    }
    return "?";
}

void Log::write(LogLevel level, std::string_view line) {
    auto& s = state();
    // Tested before locking, so a switched-off channel never waits for the mutex.
    if (!s.enabled[static_cast<size_t>(level)].load()) return;
    std::lock_guard lock(s.mutex);
    // Debug lines reach the sinks only, never standard error.
    if (s.console && level != LogLevel::Debug) {
        // A string_view need not end in a zero byte, so the length goes along as the precision.
        std::fprintf(stderr, "[%s] %.*s\n", logLevelName(level), static_cast<int>(line.size()), line.data());
    }
    for (auto& [id, sink] : s.sinks) sink(level, line);
}

void Log::setEnabled(LogLevel level, bool on) { state().enabled[static_cast<size_t>(level)] = on; }

bool Log::enabled(LogLevel level) { return state().enabled[static_cast<size_t>(level)].load(); }

int Log::addSink(Sink sink) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    int id = s.nextId++;
    s.sinks.emplace(id, std::move(sink));
    return id;
}

void Log::removeSink(int id) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    s.sinks.erase(id);
}

void Log::setConsole(bool on) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    s.console = on;
}

// nextId is kept, so an id handed out before the reset cannot remove a sink added after it.
void Log::reset() {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    for (auto& e : s.enabled) e = true;
    s.sinks.clear();
    s.console = true;
}

LogCapture::LogCapture() {
    // The sink holds this, so the object must stay at one address until its destructor removes the
    // sink.
    m_id = Log::addSink([this](LogLevel level, std::string_view line) {
        std::lock_guard lock(m_mutex);
        m_lines.emplace_back(std::string(logLevelName(level)) + ": " + std::string(line));
    });
}

LogCapture::~LogCapture() { Log::removeSink(m_id); }

std::vector<std::string> LogCapture::lines() const {
    std::lock_guard lock(m_mutex);
    return m_lines;
}

bool LogCapture::contains(std::string_view needle) const {
    std::lock_guard lock(m_mutex);
    for (const auto& l : m_lines)
        if (l.find(needle) != std::string::npos) return true;
    return false;
}

}  // namespace platform
