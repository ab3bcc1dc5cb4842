/*
 * Turns key = value text into application settings and gathers the facts about the machine. A
 * config file is read whole, split into lines by parseConfig() and handed pair by pair to set(),
 * which checks the keys it knows and stores the rest as text in `values`. value() and list() read
 * that text back, and DeviceInfo::collect() takes its "device." overrides from it, so the config
 * must be loaded before collecting. Parse errors travel back as a false result with an optional
 * message.
 */
#include "platform/core/AppSettings.h"
#include "platform/core/FileRead.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <charconv>
#include <fstream>
#include <sstream>
#include <thread>

namespace platform {
namespace {

// The result is a view into the caller's text and lives no longer than it. Removing '\r' lets
// files with Windows line ends parse the same way.
std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// The whole text must be a number: "12px" fails, yet `out` has already become 12. Callers
// therefore parse into a temporary and copy it on success.
bool parseInt(std::string_view s, int& out) {
    s = trim(s);
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}

// Returns false so that callers can report and leave in one statement; a null `error` drops the
// message.
bool fail(std::string* error, std::string text) {
    if (error) *error = std::move(text);
    return false;
}

std::string readFirstLine(const char* file) {
    std::ifstream in(file);
    std::string line;
    std::getline(in, line);
    return std::string(trim(line));
}

// Takes the first "model name" line, as the file repeats it per processor; empty when there is no
// such line.
std::string cpuModel() {
    std::ifstream in("/proc/cpuinfo");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind("model name", 0) == 0) {
            auto colon = line.find(':');
            if (colon != std::string::npos) return std::string(trim(std::string_view(line).substr(colon + 1)));
        }
    return {};
}

}  // namespace

// `max` counts bytes before the dots, so the result can be three bytes longer.
std::string cutForMessage(std::string_view text, std::size_t max) {
    if (text.size() <= max) return std::string(text);
    std::size_t end = max;
    // Back to the first byte of a UTF-8 character.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return std::string(text.substr(0, end)) + "...";
}

const char* platformName(PlatformKind kind) {
    switch (kind) {
        case PlatformKind::Desktop: return "desktop";
        case PlatformKind::Android: return "android";
        case PlatformKind::IOS: return "ios";
        case PlatformKind::MacOS: return "macos";
    }
    return "desktop";
}

// Compares with the names platformName() gives, so both directions stay in step; the match is
// exact and case-sensitive.
std::optional<PlatformKind> parsePlatform(std::string_view name) {
    for (auto k : {PlatformKind::Desktop, PlatformKind::Android, PlatformKind::IOS, PlatformKind::MacOS})
        if (name == platformName(k)) return k;
    return std::nullopt;
}

bool AppSettings::set(std::string_view key, std::string_view value, std::string* error) {
    value = trim(value);
    // The field is written after the checks pass, so a bad value leaves the previous setting in
    // place.
    auto positive = [&](int& field, int max) {
        int v = 0;
        if (!parseInt(value, v) || v <= 0 || v > max)
            return fail(error, "setting " + cutForMessage(key) + ": expected a number from 1 to " + std::to_string(max) +
                                   ", got \"" + cutForMessage(value) + "\"");
        field = v;
        return true;
    };
    if (key == "data") {
        dataFolder = std::string(value);
    } else if (key == "assets") {
        // A new value replaces the whole list. " a ; ;b" gives "a" and "b"; an empty value leaves
        // no roots, and App then puts in its default one.
        assetRoots.clear();
        std::string_view rest = value;
        while (!rest.empty()) {
            auto semi = rest.find(';');
            auto part = trim(rest.substr(0, semi));
            if (!part.empty()) assetRoots.emplace_back(std::string(part));
            rest = semi == std::string_view::npos ? std::string_view{} : rest.substr(semi + 1);
        }
    } else if (key == "streamingAssets") {
        streamingAssetsFolder = std::string(value);
    } else if (key == "engineData") {
        engineDataFolder = std::string(value);
    } else if (key == "platform") {
        auto p = parsePlatform(value);
        if (!p) return fail(error, "setting platform: unknown platform \"" + cutForMessage(value) + "\"");
        platform = *p;
    } else if (key == "screen.width") {
        return positive(screenWidth, kMaxScreenSide);
    } else if (key == "screen.height") {
        return positive(screenHeight, kMaxScreenSide);
    } else if (key == "targetFrameRate") {
        return positive(targetFrameRate, kMaxFrameRate);
    } else if (key == "runInBackground") {
        if (value != "true" && value != "false")
            return fail(error, "setting runInBackground: expected true or false");
        runInBackground = value == "true";
    } else {
        // An unknown key is no error: it is kept as text, and a later value for the same key
        // replaces it.
        values[std::string(key)] = std::string(value);
    }
    return true;
}

// Pairs are applied as they are read, so when a line fails the settings from the lines above it
// stay changed.
bool AppSettings::parseConfig(std::string_view text, std::string* error) {
    // A UTF-8 byte order mark would otherwise become part of the first key.
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    std::istringstream in{std::string(text)};
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        // Blank and comment lines count too, so the number in a message matches the one in an
        // editor.
        ++number;
        auto l = trim(line);
        if (l.empty() || l.front() == '#') continue;
        // The first '=' splits, so "a=b=c" sets key "a" to "b=c". A '#' further along the line
        // belongs to the value.
        auto eq = l.find('=');
        if (eq == std::string_view::npos)
            return fail(error, "line " + std::to_string(number) + ": expected key = value");
        auto key = trim(l.substr(0, eq));
        if (key.empty()) return fail(error, "line " + std::to_string(number) + ": empty key");
        std::string why;
        if (!set(key, l.substr(eq + 1), &why)) return fail(error, "line " + std::to_string(number) + ": " + why);
    }
    return true;
}

bool AppSettings::loadConfigFile(const std::filesystem::path& file, std::string* error) {
    const std::string name = cutForMessage(file.string());
    const auto read = readRegularFile(file, kMaxConfigBytes);
    // Size gets its own message; the other read failures share the one below.
    if (read.error == FileReadError::TooLarge)
        return fail(error, "config file " + name + " is larger than " + std::to_string(kMaxConfigBytes) + " bytes");
    if (!read.bytes) return fail(error, "config file " + name + " is not a readable file");
    return parseConfig(std::string(read.bytes->begin(), read.bytes->end()), error);
}

std::string AppSettings::value(std::string_view key, std::string_view fallback) const {
    auto it = values.find(key);
    return it == values.end() ? std::string(fallback) : it->second;
}

std::vector<std::string> AppSettings::list(std::string_view key) const {
    std::vector<std::string> out;
    const std::string text = value(key);
    // For "a, ,b" the pieces are "a", " " and "b"; the blank one trims to nothing and is skipped.
    // A missing comma counts as the end of the text, which moves `from` past the size and ends the
    // loop.
    for (std::size_t from = 0; from <= text.size();) {
        const std::size_t comma = std::min(text.find(',', from), text.size());
        std::string item = text.substr(from, comma - from);
        item.erase(0, item.find_first_not_of(" \t"));
        item.erase(item.find_last_not_of(" \t") + 1);
        if (!item.empty()) out.push_back(std::move(item));
        from = comma + 1;
    }
    return out;
}

// Detected values are filled in first and the settings' "device." entries are laid over them, so
// an override wins whatever the machine reports.
DeviceInfo DeviceInfo::collect(const AppSettings& settings) {
    DeviceInfo d;
    utsname u{};
    if (uname(&u) == 0) {
        d.operatingSystem = u.sysname;
        d.operatingSystemVersion = u.release;
        d.processorType = u.machine;
        d.deviceName = u.nodename;
    }
    // The CPU's model name is preferred; the machine type from uname stays when there is none.
    if (auto model = cpuModel(); !model.empty()) d.processorType = model;
    // hardware_concurrency() may return 0 when the count is unknown, hence the floor of 1.
    d.processorCount = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    long pages = sysconf(_SC_PHYS_PAGES), pageSize = sysconf(_SC_PAGE_SIZE);
    // In megabytes. Dividing the pages first keeps the product small: 4194304 pages of 4096 bytes
    // become 4096 * 4096 / 1024 = 16384.
    if (pages > 0 && pageSize > 0) d.systemMemorySize = static_cast<int>((pages / 1024) * pageSize / 1024);
    d.screenWidth = settings.screenWidth;
    d.screenHeight = settings.screenHeight;
    d.deviceModel = "PC";
    d.deviceUniqueIdentifier = readFirstLine("/etc/machine-id");
    d.graphicsDeviceName = "software";

    // A key that is present with an empty value also overrides, leaving the field empty.
    auto text = [&](const char* key, std::string& field) {
        if (auto it = settings.values.find(std::string("device.") + key); it != settings.values.end())
            field = it->second;
    };
    auto number = [&](const char* key, int& field) {
        if (auto it = settings.values.find(std::string("device.") + key); it != settings.values.end()) {
            int v = 0;
            // Text that is not a whole number is ignored without a message and the detected value
            // stays; zero and negative numbers are accepted.
            if (parseInt(it->second, v)) field = v;
        }
    };
    text("operatingSystem", d.operatingSystem);
    text("operatingSystemVersion", d.operatingSystemVersion);
    number("processorCount", d.processorCount);
    text("processorType", d.processorType);
    number("supportedRenderTargetCount", d.supportedRenderTargetCount);
    number("systemMemorySize", d.systemMemorySize);
    number("graphicsMemorySize", d.graphicsMemorySize);
    text("deviceModel", d.deviceModel);
    text("deviceName", d.deviceName);
    text("deviceType", d.deviceType);
    text("deviceUniqueIdentifier", d.deviceUniqueIdentifier);
    number("graphicsDeviceID", d.graphicsDeviceID);
    text("graphicsDeviceName", d.graphicsDeviceName);
    text("graphicsDeviceVendor", d.graphicsDeviceVendor);
    number("graphicsDeviceVendorID", d.graphicsDeviceVendorID);
    text("graphicsDeviceVersion", d.graphicsDeviceVersion);
    number("graphicsShaderLevel", d.graphicsShaderLevel);
    text("networkAddress", d.networkAddress);
    return d;
}

}  // namespace platform
