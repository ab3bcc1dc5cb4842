#pragma once
// The table of endpoint sets (URLItemList) and the set in use: the table's default set, or
// a forced one (the review set 300). The device copy under the data folder wins over the
// built-in table when it reads.
//
// The login server of the set in use can be overridden by the setting "loginServer"
// ("host:port"); LoginServer() and Current() both give the overridden address.

#include "protocol/data/VersionTables.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class App;
}
namespace platform::res {
class DataFiles;
class Resources;
}  // namespace platform::res

namespace com::oru::data {

class URLSelector {
public:
    using Items = std::vector<std::shared_ptr<URLItem>>;

    static inline const std::string PATH_LOCAL = "/Configure/thrift/URLItemList.bytes";
    static inline const std::string PATH_ASSET = "Configure/thrift/URLItemList";
    static constexpr std::int32_t kReviewSetId = 300;
    static inline const std::string kLoginServerSetting = "loginServer";

    struct Endpoint {
        std::string host;
        std::int32_t port = 0;
    };

    static URLSelector& Instance();

    // Where the table is read, and the login-server setting of the app.
    void attach(platform::App& app);
    void attach(const platform::res::DataFiles* files, platform::res::Resources* resources);
    // "host:port" with a port of 1 to 65535; anything else (logged) or empty clears it.
    bool setLoginServerOverride(std::string_view hostPort);
    const std::optional<Endpoint>& loginServerOverride() const { return m_loginOverride; }

    // (Re)loads the table: the device copy, else (when nothing is loaded yet) the built-in one.
    void LoadData();
    static bool IsMatch(const URLItem& kValue, std::int32_t key);
    // The first row with that id, loading the table on first use.
    std::shared_ptr<URLItem> GetItem(std::int32_t key);
    // The set in use, with the login-server override applied; none when no row has ID.
    std::shared_ptr<URLItem> Current();
    // The login server of the set in use (the override when set); none without a set.
    std::optional<Endpoint> LoginServer();

    std::int32_t ForceID() const { return mForceID; }
    void setForceID(std::int32_t id);
    std::int32_t ID() const { return m_id; }
    void setID(std::int32_t id) { m_id = id; }
    const std::shared_ptr<URLItemList>& Data() const { return m_data; }
    std::shared_ptr<Items> List() const { return m_list; }

    // Splits "host:port" at its last ':'; none unless both parts are usable.
    static std::optional<Endpoint> parseEndpoint(std::string_view hostPort);

    void reset();

private:
    bool take(const std::shared_ptr<URLItemList>& table);

    const platform::res::DataFiles* m_files = nullptr;
    platform::res::Resources* m_resources = nullptr;
    std::shared_ptr<URLItemList> m_data;
    std::shared_ptr<Items> m_list;
    std::int32_t mForceID = 0;
    std::int32_t m_id = 0;
    std::optional<Endpoint> m_loginOverride;
};

}  // namespace com::oru::data
