#include "framework/guide/RobotScript.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <iterator>
#include <string>

#include "data/cache/GeneralManager.h"
#include "data/tables/TableLookup.h"
#include "framework/Utils.h"
#include "net/RequestWrapper.h"
#include "platform/core/Log.h"
#include "platform/lang/Json.h"
#include "protocol/generals/GeneralRecord.h"
#include "protocol/generals/GeneralUpdate.h"
#include "protocol/items/Bag.h"
#include "protocol/items/Intensify.h"
#include "protocol/items/OrdnanceBag.h"

namespace com::varn::robot {

namespace {

using com::varn::data::cache::general::GeneralAttributeType;
using com::varn::data::cache::general::GeneralManager;
namespace msg = com::varn::messages;

constexpr std::uint8_t kLastEvent = static_cast<std::uint8_t>(RobotOperationType::General_Train_T);

// The responses that speak of a general, by response id.
constexpr std::int16_t kEquipmentIntensify = 13;
constexpr std::int16_t kBag = 22;
constexpr std::int16_t kUpdateGeneralAttribute = 41;
constexpr std::int16_t kOrdnanceBag = 69;
constexpr std::int16_t kUpdateGeneralProperty = 108;
// A worn item's container and an ordnance piece's place on a general.
constexpr std::uint8_t kWornContainer = 1;
constexpr std::uint8_t kOrdnanceOnGeneral = 2;
// The attribute of the formation cell; cells 0 to 8 are the 3x3 grid.
constexpr std::uint8_t kCellAttribute = static_cast<std::uint8_t>(GeneralAttributeType::cell);
constexpr std::int32_t kLastGridCell = 8;

struct Event {
    RobotOperationType type;
    std::int32_t generalId;
};

bool onGrid(std::int32_t cell) { return cell >= 0 && cell <= kLastGridCell; }

// Potentials are what a secret manual raises.
bool isPotential(std::uint8_t attributeId) {
    const auto type = GeneralManager::instance().GetGeneralAttributeType(attributeId);
    return type == GeneralAttributeType::powerPotential || type == GeneralAttributeType::magicPotential ||
           type == GeneralAttributeType::skillPotential;
}

template <class T>
std::shared_ptr<T> as(const io::ResponseWrapper& rw) {
    return std::dynamic_pointer_cast<T>(rw.response);
}

// The event one response stands for, read before the response is applied: a cell change to
// outside the grid is told apart by the cell the cache still holds.
std::optional<Event> eventOf(const io::ResponseWrapper& rw) {
    switch (rw.responseType) {
        case kEquipmentIntensify: {
            const auto r = as<msg::EquipmentIntensifyResponse>(rw);
            if (!r || !r->BagResponse()) return std::nullopt;
            return Event{RobotOperationType::General_Bag_Equipment, r->BagResponse()->GeneralID()};
        }
        case kBag: {
            const auto r = as<msg::BagResponse>(rw);
            if (!r || r->GeneralID() == 0 || r->ContainerType() != kWornContainer) return std::nullopt;
            return Event{r->Nums() != 0 ? RobotOperationType::General_Add_Bag : RobotOperationType::General_Remove_Bag,
                         r->GeneralID()};
        }
        case kUpdateGeneralAttribute: {
            const auto r = as<msg::UpdateGeneralAttributeResponse>(rw);
            if (!r) return std::nullopt;
            if (r->Attribute_id() == kCellAttribute) {
                if (onGrid(r->Attribute_value())) return Event{RobotOperationType::General_To_Cell, r->General_id()};
                const auto cached = GeneralManager::instance().GetGeneralById(r->General_id());
                if (!cached) return std::nullopt;
                return Event{onGrid(cached->Cell()) ? RobotOperationType::General_Un_Cell : RobotOperationType::NULL_,
                             r->General_id()};
            }
            return Event{isPotential(r->Attribute_id()) ? RobotOperationType::General_Use_MiJi : RobotOperationType::NULL_,
                         r->General_id()};
        }
        case kOrdnanceBag: {
            const auto r = as<msg::OrdnanceBagResponse>(rw);
            if (!r || r->ContainerType() != kOrdnanceOnGeneral) return std::nullopt;
            return Event{RobotOperationType::General_Add_Ordnance, r->GeneralId()};
        }
        case kUpdateGeneralProperty: {
            const auto r = as<msg::UpdateGeneralPropertyResponse>(rw);
            if (!r || !r->AttributeMap()) return std::nullopt;
            for (const auto& entry : *r->AttributeMap())
                if (isPotential(entry.first)) return Event{RobotOperationType::General_Use_MiJi, r->General_id()};
            return std::nullopt;
        }
        default: return std::nullopt;
    }
}

// A value read as its text (a JSON number or a string holding one) and parsed; none when it
// is not an integer within [lo, hi].
std::optional<std::int64_t> numberOf(const platform::lang::Json& row, const char* key, std::int64_t lo, std::int64_t hi) {
    const auto it = row.find(key);
    if (it == row.end()) return std::nullopt;
    std::string text;
    if (it->is_string()) text = it->get<std::string>();
    else if (it->is_number_integer()) text = std::to_string(it->get<std::int64_t>());
    else return std::nullopt;
    std::int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end || value < lo || value > hi) return std::nullopt;
    return value;
}

}  // namespace

RobotScript::RobotScript() : random(&manager::Utils::GetRand) {}

RobotScript& RobotScript::instance() {
    static RobotScript robot;
    return robot;
}

void RobotScript::regist(IRobotUpdater* updater, bool) {
    if (updater && !isRegistered(updater)) updaters.push_back(updater);
}

void RobotScript::unregist(IRobotUpdater* updater) {
    updaters.erase(std::remove(updaters.begin(), updaters.end(), updater), updaters.end());
}

bool RobotScript::isRegistered(const IRobotUpdater* updater) const {
    return std::find(updaters.begin(), updaters.end(), updater) != updaters.end();
}

void RobotScript::setRandom(std::function<int(int, int)> source) {
    random = source ? std::move(source) : std::function<int(int, int)>(&manager::Utils::GetRand);
}

void RobotScript::reset() {
    updaters.clear();
    generalEventDetail.clear();
    isLoad = false;
    lastTime = 0;
    random = &manager::Utils::GetRand;
}

void RobotScript::load() {
    isLoad = true;
    // The downloaded copy first, else the built-in one; a missing or empty text loads no rows,
    // and is not tried again.
    const auto json = com::oru::manager::loadVersionJson(kTableName);
    if (!json || !json->is_object()) return;
    const auto rows = json->find("talk");
    if (rows == json->end() || !rows->is_array()) return;
    // Rows of one event stand together; a group goes under its event, or under NULL_ when the
    // number names no event. A row with a value that is missing or does not parse into its
    // field's range is left out and does not end the group in progress. A second group for a
    // key already stored is added to the rows stored there, so no line is lost and the rate
    // stays that of the key's first row.
    std::optional<std::uint8_t> groupEvent;
    std::vector<GeneralEventItem> group;
    auto store = [&] {
        if (!groupEvent) return;
        const auto key = *groupEvent <= kLastEvent ? static_cast<RobotOperationType>(*groupEvent) : RobotOperationType::NULL_;
        auto& stored = generalEventDetail[key];
        stored.insert(stored.end(), std::make_move_iterator(group.begin()), std::make_move_iterator(group.end()));
        group.clear();
    };
    for (const auto& row : *rows) {
        if (!row.is_object()) continue;
        const auto event = numberOf(row, "event", 0, 255);
        const auto general = numberOf(row, "generalId", INT32_MIN, INT32_MAX);
        const auto rate = numberOf(row, "rate", 0, 255);
        const auto info = row.find("generalInfo");
        if (!event || !general || !rate || info == row.end() || !info->is_string()) {
            platform::Log::warning("RobotScript: a talk row that does not parse is left out");
            continue;
        }
        const auto number = static_cast<std::uint8_t>(*event);
        if (groupEvent != number) {
            store();
            groupEvent = number;
        }
        group.push_back({number <= kLastEvent ? static_cast<RobotOperationType>(number) : RobotOperationType::NULL_,
                         static_cast<std::int32_t>(*general), info->get<std::string>(), static_cast<std::uint8_t>(*rate)});
    }
    store();
}

bool RobotScript::passes(std::uint8_t rate) const {
    const int below = 10 * static_cast<int>(rate);
    int hits = 0;
    for (int i = 0; i < 100; ++i)
        if (random(0, 1000) < below) ++hits;
    return hits > static_cast<int>(rate);
}

void RobotScript::raise(RobotOperationType type, std::int32_t generalId) {
    if (!isLoad) load();
    const auto group = generalEventDetail.find(type);
    const std::uint8_t rate = (group == generalEventDetail.end() || group->second.empty()) ? 0 : group->second.front().Rate;
    // A card without a general never speaks (an item intensified in the bag names general 0).
    if (generalId == 0) return;
    // A receiver may unregister while it speaks: walk a copy, skipping those gone meanwhile.
    const auto receivers = updaters;
    for (IRobotUpdater* updater : receivers)
        if (isRegistered(updater) && updater->getRobotGeneralId() == generalId && passes(rate)) {
            platform::Log::info("RobotScript: event " + std::to_string(static_cast<int>(type)) + " for general " +
                                std::to_string(generalId));
            updater->UpdateGeneral(type, generalId);
        }
}

void RobotScript::OperationByResponseWrapper(const io::ResponseWrapper& rw) {
    const auto event = eventOf(rw);
    if (!event) return;
    const double now = clock ? clock->time() : 0;
    if (now <= lastTime + IntervalTime) return;
    lastTime = now;
    raise(event->type, event->generalId);
}

void RobotScript::AddGeneralEventToTrain(std::int32_t generalId) { raise(RobotOperationType::General_Train_T, generalId); }

std::optional<std::string> RobotScript::GeneralTalkByEvent(RobotOperationType type, std::int32_t generalId) const {
    const auto group = generalEventDetail.find(type);
    if (group == generalEventDetail.end()) return std::nullopt;
    std::vector<const GeneralEventItem*> lines;
    for (const auto& row : group->second)
        if (row.GeneralId == 0 || row.GeneralId == generalId) lines.push_back(&row);
    if (lines.empty()) return std::nullopt;
    const int picked = random(0, static_cast<int>(lines.size()) - 1);
    return lines[static_cast<std::size_t>(std::clamp(picked, 0, static_cast<int>(lines.size()) - 1))]->GeneralInfo;
}

}  // namespace com::varn::robot
