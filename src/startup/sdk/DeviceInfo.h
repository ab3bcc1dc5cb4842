#pragma once
// The device report: the device's hardware and system facts as a DataCollectionRequest
// (request 57), sent to the game server once per run, when the login server accepts an
// account. Nothing is sent before the player agreed to the privacy notice: a report asked
// for earlier is built but kept back, and the first one after consent goes out.

#include <memory>
#include <string>

namespace com::varn::messages {
class DataCollectionRequest;
}

namespace com::oru::sdk {

class DeviceInfo {
public:
    static constexpr std::size_t kIdentifierLimit = 64;

    // Builds the report and sends it when it is the first of this run and consent is recorded.
    // Returns the report as built.
    static std::shared_ptr<com::varn::messages::DataCollectionRequest> GetDeviceInfo();
    // The device's unique identifier cut to its first 64 characters.
    static std::string deviceUniqueIdentifier64();

    // The privacy prompt's outcome (also when an earlier acceptance skips the prompt).
    static void setConsent(bool granted) { s_consent = granted; }
    static bool consent() { return s_consent; }
    // Still to be sent in this run.
    static bool sendDeviceInfo() { return s_sendDeviceInfo; }
    // Back to the start of a run (tests).
    static void Reset();

private:
    static inline bool s_sendDeviceInfo = true;
    static inline bool s_consent = false;
};

}  // namespace com::oru::sdk
