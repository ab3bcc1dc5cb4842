/*
 * Sends messages to the platform log behind two independent gates, a level threshold in KWLogger
 * and one switch per kind in Logger, and writes two kinds of text file through the client app's
 * file access. The file writers ignore both gates: WriteLog runs whenever a client app exists,
 * while FileLogger depends on its own debug flag and holds lines in memory until ToFile is called.
 * Both return false when there is no client app yet.
 */
#include "framework/Logger.h"

#include <ctime>
#include <nlohmann/json.hpp>

#include "platform/core/App.h"
#include "platform/core/Log.h"
#include "platform/lang/DateTime.h"
#include "startup/ClientApp.h"

namespace com::varn::manager {

// Makes one pass over the format, so braces inside an inserted argument are not expanded again.
// With the single argument "x", "{0} {5}" gives "x {5}" and "{{0}}" gives "{x}", because a
// rejected brace is copied alone and the scan resumes at the next character.
std::string compositeFormat(std::string_view format, std::initializer_list<std::string> args) {
    std::vector<std::string> list(args);
    std::string out;
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] == '{') {
            std::size_t close = format.find('}', i);
            if (close != std::string_view::npos && close > i + 1) {
                std::string_view digits = format.substr(i + 1, close - i - 1);
                // The limit of five digits keeps std::stoul within range, so it cannot throw here.
                bool number = digits.find_first_not_of("0123456789") == std::string_view::npos && digits.size() < 6;
                if (number) {
                    std::size_t index = std::stoul(std::string(digits));
                    if (index < list.size()) {
                        out += list[index];
                        // The loop's own increment then steps past the closing brace.
                        i = close;
                        continue;
                    }
                }
            }
        }
        out += format[i];
    }
    return out;
}

void KWLogger::LogException(std::string_view exception) {
    if (IsLog(Level::Error)) platform::Log::exception(exception);
}
void KWLogger::LogError(std::string_view message) {
    if (IsLog(Level::Error)) platform::Log::error(message);
}
void KWLogger::LogErrorFormat(std::string_view format, std::initializer_list<std::string> args) {
    // The format is expanded only after the level check passes, though the caller has already
    // built the argument strings.
    if (IsLog(Level::Error)) platform::Log::error(compositeFormat(format, args));
}
void KWLogger::LogWarning(std::string_view message) {
    if (IsLog(Level::Warning)) platform::Log::warning(message);
}
void KWLogger::LogWarningFormat(std::string_view format, std::initializer_list<std::string> args) {
    if (IsLog(Level::Warning)) platform::Log::warning(compositeFormat(format, args));
}
void KWLogger::Log(std::string_view message) {
    if (IsLog(Level::Debug)) platform::Log::info(message);
}
void KWLogger::LogFormat(std::string_view format, std::initializer_list<std::string> args) {
    if (IsLog(Level::Debug)) platform::Log::info(compositeFormat(format, args));
}

void Logger::switchOff() {
    // Each atomic is stored separately, from mException back to mInfo, so another thread may
    // briefly see a mixture.
    mInfo = mLog = mWarning = mError = mException = false;
}
void Logger::switchOn() {
    mInfo = mLog = mWarning = mError = mException = true;
}
void Logger::Log(std::string_view message) {
    if (mLog) platform::Log::info(message);
}
void Logger::Warning(std::string_view message) {
    if (mWarning) platform::Log::warning(message);
}
void Logger::Error(std::string_view message) {
    if (mError) platform::Log::error(message);
}
void Logger::Exception(std::string_view exception) {
    if (mException) platform::Log::exception(exception);
}

bool Logger::WriteLog(std::string_view message) {
    platform::App* app = com::oru::core::clientApp();
    if (!app) return false;
    std::string text = "日志开启:\n";
    if (app->files().exists(kWriteLogFile)) {
        // A log that cannot be read back is left as it is rather than started again.
        auto kept = app->files().readText(kWriteLogFile);
        if (!kept) return false;
        text = std::move(*kept);
    }
    // The file is rewritten whole, so text must already hold the earlier entries here.
    text.append(message);
    text += "\n" + std::string(42, '-') + "\n";
    text += platform::lang::defaultDateTimeText(platform::lang::localParts(platform::lang::nowUnixMillis()));
    text += "\n";
    return app->files().writeText(kWriteLogFile, text);
}

std::vector<std::string>& FileLogger::messages() {
    static std::vector<std::string> list;
    return list;
}

void FileLogger::Add(std::string message) {
    if (_Debug) messages().push_back(std::move(message));
}

bool FileLogger::ToFile() {
    if (!_Debug) return false;
    platform::App* app = com::oru::core::clientApp();
    if (!app) return false;
    std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    // The stamp takes 19 characters and a terminator.
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d-%H-%M-%S", &local);
    nlohmann::json list = nlohmann::json::array();
    for (const auto& m : messages()) list.push_back(m);
    // Emptied before the write, so the lines are gone from memory whatever writeText returns.
    messages().clear();
    app->files().makeFolder("Configure/thrift");
    return app->files().writeText(std::string("Configure/thrift/log") + stamp + ".txt", list.dump());
}

}  // namespace com::varn::manager
