#pragma once
// The game's three loggers over the platform log: KWLogger (levelled, errors
// only in the shipped client), Logger (one switch per kind, all switched off
// when the manager wakes) and FileLogger (collects debug lines for a JSON file
// in the data folder while its switch is on); Logger also keeps a plain development log
// file. No caller hands them passwords,
// tokens, keys or session ids.

#include <atomic>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace com::varn::manager {

// "{0} and {1}" with the arguments in order; an index without an argument stays as written.
std::string compositeFormat(std::string_view format, std::initializer_list<std::string> args);

class KWLogger {
public:
    enum class Level : int { None = 0, Error = 1, Warning = 2, Debug = 3 };

    static Level LogLevel() { return mLogLevel.load(); }
    static void setLogLevel(Level level) { mLogLevel = level; }
    static bool IsLog(Level level) { return static_cast<int>(mLogLevel.load()) >= static_cast<int>(level); }

    static void LogException(std::string_view exception);
    static void LogError(std::string_view message);
    static void LogErrorFormat(std::string_view format, std::initializer_list<std::string> args);
    static void LogWarning(std::string_view message);
    static void LogWarningFormat(std::string_view format, std::initializer_list<std::string> args);
    static void Log(std::string_view message);
    static void LogFormat(std::string_view format, std::initializer_list<std::string> args);

private:
    static inline std::atomic<Level> mLogLevel{Level::Error};
};

class Logger {
public:
    static bool handleInfo() { return mInfo; }
    static bool handleLog() { return mLog; }
    static bool handleWarning() { return mWarning; }
    static bool handleError() { return mError; }
    static bool handleException() { return mException; }
    static void setHandleInfo(bool on) { mInfo = on; }
    static void setHandleLog(bool on) { mLog = on; }
    static void setHandleWarning(bool on) { mWarning = on; }
    static void setHandleError(bool on) { mError = on; }
    static void setHandleException(bool on) { mException = on; }
    // All five switches off (the manager's wake-up) or on (the first state).
    static void switchOff();
    static void switchOn();

    static void Log(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    static void Exception(std::string_view exception);

    // The development log in the client app's data folder.
    static constexpr const char* kWriteLogFile = "MyVarnGameLog.txt";
    // Appends the message, a rule of 42 hyphens and the local date and time, each on its own
    // line, to the development log; a new log starts with "日志开启:". False when the log
    // could not be written.
    static bool WriteLog(std::string_view message);

private:
    static inline std::atomic<bool> mInfo{true}, mLog{true}, mWarning{true}, mError{true}, mException{true};
};

class FileLogger {
public:
    static inline bool _Debug = false;

    static void Add(std::string message);
    static void Clear() { messages().clear(); }
    // Writes "Configure/thrift/log<yyyy-MM-dd-HH-mm-ss>.txt" in the client app's
    // data folder as a JSON array of the collected lines and empties the list.
    // False when the switch is off or the file could not be written.
    static bool ToFile();
    static std::vector<std::string>& messages();
};

}  // namespace com::varn::manager
