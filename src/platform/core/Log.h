#pragma once
// Thread-safe log with switchable channels. Callable from any thread.
// Lines never carry secrets: callers pass only what may be shown.

#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class LogLevel { Debug = 0, Info, Warning, Error, Exception };

const char* logLevelName(LogLevel level);

class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void debug(std::string_view line) { write(LogLevel::Debug, line); }
    static void info(std::string_view line) { write(LogLevel::Info, line); }
    static void warning(std::string_view line) { write(LogLevel::Warning, line); }
    static void error(std::string_view line) { write(LogLevel::Error, line); }
    static void exception(std::string_view line) { write(LogLevel::Exception, line); }

    static void write(LogLevel level, std::string_view line);

    // Channels can be switched off (for example after start-up).
    static void setEnabled(LogLevel level, bool enabled);
    static bool enabled(LogLevel level);

    // Extra sinks (tests capture lines here). Returns an id for removeSink.
    static int addSink(Sink sink);
    static void removeSink(int id);

    // Standard error output on or off (on by default).
    static void setConsole(bool on);

    // Back to the first state: all channels on, no sinks, console on.
    static void reset();
};

// Collects log lines while alive; for tests.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> lines() const;
    bool contains(std::string_view needle) const;

private:
    int m_id;
    mutable std::mutex m_mutex;
    std::vector<std::string> m_lines;
};

}  // namespace platform
