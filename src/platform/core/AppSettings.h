#pragma once
// Settings of the application: folders, platform identity, screen, device facts.
// Read from a config file of "key = value" lines ('#' starts a comment line):
//
//   data = /home/me/.tkclient        # writable data folder
//   assets = /opt/tkclient/assets    # resource roots, ';'-separated, searched in order
//   streamingAssets = /opt/tkclient/packs
//   engineData = /opt/tkclient
//   platform = desktop               # desktop, android, ios or macos
//   screen.width = 1280
//   screen.height = 800
//   targetFrameRate = 30
//   device.model = ...               # any device.* key overrides a device fact
//
// Other keys are kept in `values` for whoever reads them.

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class PlatformKind { Desktop, Android, IOS, MacOS };
const char* platformName(PlatformKind kind);
std::optional<PlatformKind> parsePlatform(std::string_view name);

// A text as an error line may show it: at most max bytes, cut on a character boundary and
// marked with "..." when cut.
std::string cutForMessage(std::string_view text, std::size_t max = 120);

struct AppSettings {
    // Bounds of the screen size (each side, in pixels) and of the frame rate.
    static constexpr int kMaxScreenSide = 16384;
    static constexpr int kMaxFrameRate = 240;
    // A config file holds a few dozen lines.
    static constexpr std::size_t kMaxConfigBytes = 4 * 1024 * 1024;

    std::filesystem::path dataFolder;
    std::filesystem::path streamingAssetsFolder;
    std::filesystem::path engineDataFolder;
    std::vector<std::filesystem::path> assetRoots;
    PlatformKind platform = PlatformKind::Desktop;
    int screenWidth = 1280;
    int screenHeight = 800;
    int targetFrameRate = 30;
    bool runInBackground = true;
    std::map<std::string, std::string, std::less<>> values;

    // Applies one setting; false (with the reason in `error`) for a bad value.
    bool set(std::string_view key, std::string_view value, std::string* error = nullptr);
    // Applies every line of a config text (a leading UTF-8 byte order mark is skipped); stops
    // at the first bad line.
    bool parseConfig(std::string_view text, std::string* error = nullptr);
    // Reads a regular file; a folder or a missing file is an error.
    bool loadConfigFile(const std::filesystem::path& file, std::string* error = nullptr);

    std::string value(std::string_view key, std::string_view fallback = {}) const;
    // A ',' separated value as its items, each trimmed of spaces and tabs; empty items dropped.
    std::vector<std::string> list(std::string_view key) const;
};

// Facts about the device, from the host or from "device.*" settings.
struct DeviceInfo {
    std::string operatingSystem;
    std::string operatingSystemVersion;
    int processorCount = 1;
    std::string processorType;
    int supportedRenderTargetCount = 1;
    int systemMemorySize = 0;    // MB
    int graphicsMemorySize = 0;  // MB
    int screenWidth = 0;
    int screenHeight = 0;
    std::string deviceModel;
    std::string deviceName;
    std::string deviceType = "Handheld";
    std::string deviceUniqueIdentifier;
    int graphicsDeviceID = 0;
    std::string graphicsDeviceName;
    std::string graphicsDeviceVendor;
    int graphicsDeviceVendorID = 0;
    std::string graphicsDeviceVersion;
    int graphicsShaderLevel = 0;
    std::string networkAddress;

    static DeviceInfo collect(const AppSettings& settings);
};

}  // namespace platform
