#pragma once
// The player's own generals, one shared record per general, observable as a list. Keeps the
// player property initiative equal to the initiative of the generals on the 3x3 grid, and
// turns attribute changes into short rise and fall texts.

#include "data/cache/IManager.h"
#include "protocol/generals/GeneralAttributeType.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace com::varn::messages {
class GeneralResponse;
class GeneralListResponse;
class UpdateGeneralAttributeResponse;
class UpdateGeneralAttributeListResponse;
class UpdateGeneralPropertyResponse;
class UpdateGeneralPropertyListResponse;
class GeneralPeirasmosResponse;
class RecruitGeneralResponse;
}  // namespace com::varn::messages

namespace com::varn::data::cache::general {

using cache::IGeneralAttriUpdater;
using cache::IGeneralUpdater;

// One opening-choice general of the "SixSecond" table.
struct SSGeneralItem {
    std::int32_t generalId = 0;
    std::string generalName;
    std::int32_t generalIcon = 0;
    std::int32_t generalImage = 0;
    std::uint8_t generalTextureIndex = 0;
    std::int32_t generalSpec = 0;
    std::string generalInfomation;
    std::string generalTalk;
    std::string generalSpecialDesc;
};

struct SSGemeralList {
    std::int32_t guideIdDisableFirstCloud = 0;
    std::int32_t guideIdDisableAllCloud = 0;
    std::int32_t guideIdGetFirstCity = 0;
    std::int32_t guideIdLast = 0;
    std::vector<std::shared_ptr<SSGeneralItem>> generals;
};

class GeneralItem : public IUpdateItem {
public:
    explicit GeneralItem(std::shared_ptr<messages::GeneralResponse> response) : Response(std::move(response)) {}
    UpdateItemType GetUpdateItemType() const override { return UpdateItemType::General; }
    int CompareTo(const IUpdateItem& other) const override;
    int CompareTo(std::int32_t generalId) const;

    std::shared_ptr<messages::GeneralResponse> Response;
};

// The change texts of one general, carried in one notice; never stored in the list.
class GeneralAttribItem : public IUpdateItem {
public:
    UpdateItemType GetUpdateItemType() const override { return UpdateItemType::GeneralAttribute; }
    int CompareTo(const IUpdateItem&) const override { return 0; }

    std::vector<std::string> propertyName;
    std::int32_t GeneralId = 0;
};

// A list-held attribute value: an i32, a text or an i64.
using GeneralAttributeValue = std::variant<std::int32_t, std::string, std::int64_t>;

class GeneralManager : public IManager {
public:
    using GeneralPtr = std::shared_ptr<messages::GeneralResponse>;

    static GeneralManager& instance();
    static void resetInstance();

    void InitGeneralList(const messages::GeneralListResponse& generalList);
    void AddGeneral(GeneralPtr general);
    void RemoveGeneral(std::int32_t generalId);
    void UpdateGeneral(GeneralPtr general);
    void UpdateGeneral(const messages::UpdateGeneralAttributeResponse& response);
    void UpdateGeneral(const messages::UpdateGeneralPropertyResponse& response);
    void UpdateGeneral(const messages::UpdateGeneralPropertyListResponse& response);
    // Response 34 and response 102 and 159, as the dispatcher applies them.
    void OnRecruitGeneral(const messages::RecruitGeneralResponse& response);
    void UpdateGeneral(const messages::UpdateGeneralAttributeListResponse& response);
    void UpdateGeneralPeirasmos(std::shared_ptr<messages::GeneralPeirasmosResponse> response);

    void updateGeneralCell(std::int32_t generalId, std::uint8_t cell);
    // Applies one attribute, without a notice. A value that does not fit its field throws
    // std::out_of_range (the dispatcher logs it and drops the rest of the response).
    void UpdateGeneralProperty(GeneralItem& general, GeneralAttributeType gat, std::int32_t Attribute_value,
                               const std::optional<std::string>& Attribute_str, std::int64_t Attribute_value_long);
    void updateGeneralsAtlas();

    GeneralPtr GetGeneralById(std::int32_t generalId) const;
    GeneralPtr GetGeneralByInstanceId(std::int32_t generalId) const;
    GeneralPtr GetFirstGeneral() const;
    std::int32_t GeneralSum() const { return static_cast<std::int32_t>(items->size()); }
    std::vector<std::shared_ptr<GeneralItem>> AllGeneralList() const;
    std::vector<std::shared_ptr<GeneralItem>> GeneralsByFront() const;
    // Null when the cache holds no general.
    std::shared_ptr<std::vector<GeneralPtr>> GeneralList() const;
    std::optional<GeneralAttributeType> GetGeneralAttributeType(std::uint8_t type);
    std::optional<std::string> GetGeneralAttributeDifferenceValue(const messages::GeneralResponse& general,
                                                                  GeneralAttributeType gat, std::int32_t newValue);
    std::optional<GeneralAttributeValue> GetGeneralAttributeByAttributeId(const messages::GeneralResponse& response,
                                                                         GeneralAttributeType g) const;
    std::shared_ptr<SSGemeralList> SixSecGeneralList();
    std::shared_ptr<SSGeneralItem> GetGeneralByIdFromSixSecond(std::int32_t generalId);

    // The return to the login screen: the previous account's generals go (observers get an
    // empty list).
    void ClearSession();

private:
    GeneralManager() = default;
    std::shared_ptr<GeneralItem> findItem(std::int32_t generalId) const;

    std::shared_ptr<SSGemeralList> mSixSecGeneralList;
};

}  // namespace com::varn::data::cache::general
