#include "framework/guide/RobotScript.h"

#include <algorithm>
#include <charconv>

#include "data/tables/TableLookup.h"
#include "framework/Utils.h"
#include "platform/lang/Json.h"

namespace com::varn::robot {

namespace {

constexpr std::uint8_t kLastEvent = static_cast<std::uint8_t>(RobotOperationType::General_Train_T);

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
    random = &manager::Utils::GetRand;
}

void RobotScript::load() {
    isLoad = true;
    // The downloaded copy first, else the built-in one; a missing or empty text loads no rows.
    const auto json = com::oru::manager::loadVersionJson(kTableName);
    if (!json || !json->is_object()) return;
    const auto rows = json->find("talk");
    if (rows == json->end() || !rows->is_array()) return;
    // Rows of one event stand together; a group goes under its event, or under NULL_ when the
    // number names no event. A row with a value out of range is left out.
    std::optional<std::uint8_t> groupEvent;
    std::vector<GeneralEventItem> group;
    auto store = [&] {
        if (!groupEvent) return;
        const auto key = *groupEvent <= kLastEvent ? static_cast<RobotOperationType>(*groupEvent) : RobotOperationType::NULL_;
        generalEventDetail[key] = std::move(group);
        group.clear();
    };
    for (const auto& row : *rows) {
        if (!row.is_object()) continue;
        const auto event = numberOf(row, "event", 0, 255);
        const auto general = numberOf(row, "generalId", INT32_MIN, INT32_MAX);
        const auto rate = numberOf(row, "rate", 0, 255);
        const auto info = row.find("generalInfo");
        if (!event || !general || !rate || info == row.end() || !info->is_string()) continue;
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

bool RobotScript::passes(std::uint8_t rate) const { return random(1, 100) <= static_cast<int>(rate); }

void RobotScript::raise(RobotOperationType type, std::int32_t generalId) {
    if (!isLoad) load();
    const auto group = generalEventDetail.find(type);
    const std::uint8_t rate = (group == generalEventDetail.end() || group->second.empty()) ? 0 : group->second.front().Rate;
    // A receiver may unregister while it speaks: walk a copy, skipping those gone meanwhile.
    const auto receivers = updaters;
    for (IRobotUpdater* updater : receivers)
        if (isRegistered(updater) && updater->getRobotGeneralId() == generalId && passes(rate))
            updater->UpdateGeneral(type, generalId);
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
