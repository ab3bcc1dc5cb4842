/*
 * Keeps the player's generals as a list of shared records and applies server responses to them. A
 * response is matched to a record by general id, changes that record in place, and then goes out
 * as a notice through the base list. Paths that can change the formation finish in
 * updateGeneralsAtlas, which works out the player's initiative again from the whole list. The
 * numeric attribute code links the parts: the same numbers choose the old value for a change text,
 * the field to write and, for the remaining codes, the entry in the record's attribute list.
 */
#include "data/cache/GeneralManager.h"

#include "data/cache/CacheHooks.h"
#include "data/cache/PlayerManager.h"
#include "data/tables/ConstDict.h"
#include "data/tables/TableLookup.h"
#include "platform/core/Log.h"
#include "platform/lang/Json.h"
#include "platform/lang/Text.h"
#include "protocol/generals/GeneralRecord.h"
#include "protocol/generals/GeneralUpdate.h"
#include "protocol/generals/Recruitment.h"
#include "protocol/rules/account/GeneralRecordRules.h"
#include "protocol/rules/generals/GeneralUpdateRules.h"
#include "protocol/rules/generals/RosterRules.h"

#include <cstdlib>
#include <stdexcept>

namespace com::varn::data::cache::general {

namespace {

namespace rules = ::protocol::rules::generals;

// The manager is built on first use, and the slot can be refilled later, which a plain static
// object would not allow.
std::unique_ptr<GeneralManager>& generalManagerSlot() {
    static std::unique_ptr<GeneralManager> s;
    return s;
}

// The list holds items through their base type and may contain null. Testing the type tag first is
// what makes the static_cast valid, so callers only have to test the result.
GeneralItem* asGeneral(const ItemPtr& item) {
    return item && item->GetUpdateItemType() == UpdateItemType::General ? static_cast<GeneralItem*>(item.get())
                                                                         : nullptr;
}

// A record may arrive without its property block. The block is created at the first write, so a
// single attribute can be set on a sparse record; reading through currentValue creates nothing.
messages::BasePropertyResponse& baseOf(messages::GeneralResponse& g) {
    if (!g.BaseProp()) g.setBaseProp(std::make_shared<messages::BasePropertyResponse>());
    return *g.BaseProp();
}

messages::AdvPropertyResponse& advOf(messages::GeneralResponse& g) {
    if (!g.AdvProp()) g.setAdvProp(std::make_shared<messages::AdvPropertyResponse>());
    return *g.AdvProp();
}

// Whether an attribute map entry (integer values only) would land on a text: the text fields of the
// record, and a list-held entry whose first match holds a text rather than a number.
bool landsOnText(const messages::GeneralResponse& r, std::uint8_t g) {
    // The code alone settles the plain fields. Only a code of kind Entry needs a look into the
    // record, because there the same id may hold a number or a text.
    const auto kind = rules::attributeValueKind(g);
    if (kind == rules::AttributeValueKind::Text) return true;
    if (kind != rules::AttributeValueKind::Entry || !r.AttributeList()) return false;
    // Only the first entry with the id decides, since that is also the one UpdateGeneralProperty
    // changes. An entry with both a number and a text counts as a number, and an id without an
    // entry gives false.
    for (const auto& e : *r.AttributeList())
        if (e && e->Attribute_id() == g)
            return !e->__isset.attribute_value && e->__isset.attribute_str;
    return false;
}

// A value its field cannot hold stops the handling of the response.
template <class T>
T fitted(std::optional<T> value, const char* field) {
    // The check runs before the caller's setter, so the field itself keeps its old value when this
    // throws. The field name goes into the message to show which attribute was refused.
    if (!value) throw std::out_of_range(std::string("GeneralManager: value out of range for ") + field);
    return *value;
}

// The value before a change, used only to work out differences. A missing block reads as 0, so a
// first MaxHp of 300 counts as a rise of 300. Codes not listed also read as 0, which makes the
// difference equal to the new value. The case numbers must match those in UpdateGeneralProperty,
// or a text would compare two different attributes.
std::int64_t currentValue(const messages::GeneralResponse& r, std::int32_t g) {
    const auto& b = r.BaseProp();
    const auto& a = r.AdvProp();
    switch (g) {
    case 1: return b ? b->Power() : 0;
    case 2: return b ? b->Magic() : 0;
    case 3: return b ? b->Skill() : 0;
    case 4: return a ? a->MaxHp() : 0;
    case 5: return a ? a->Initiative() : 0;
    case 6: return a ? a->PhysicsAttack() : 0;
    case 7: return a ? a->PhysicsDefense() : 0;
    case 8: return a ? a->MagicAttack() : 0;
    case 9: return a ? a->MagicDefense() : 0;
    case 10: return a ? a->SkillAttack() : 0;
    case 11: return a ? a->SkillDefense() : 0;
    case 12: return a ? a->EviteRate() : 0;
    case 13: return a ? a->CriticalHitRate() : 0;
    case 14: return a ? a->TurnBackRate() : 0;
    case 16: return r.Level();
    case 21: return r.Star_lvl();
    case 30: return r.General_fighting_capacity();
    case 31: return a ? a->HitRate() : 0;
    case 32: return a ? a->TenacityRate() : 0;
    case 33: return a ? a->DestroyRate() : 0;
    default: return 0;
    }
}

}  // namespace

// This is an equality test, not an ordering: 0 means the same general id and -1 means anything
// else, so it cannot be used for sorting. Two items without a record do not match each other
// either.
int GeneralItem::CompareTo(const IUpdateItem& other) const {
    if (other.GetUpdateItemType() != UpdateItemType::General) return -1;
    const auto& o = static_cast<const GeneralItem&>(other);
    if (!o.Response || !Response) return -1;
    return o.Response->General_id() == Response->General_id() ? 0 : -1;
}

int GeneralItem::CompareTo(std::int32_t generalId) const {
    return Response && Response->General_id() == generalId ? 0 : -1;
}

// The constructor is private, so std::make_unique could not call it; the object is created here
// with new and owned by the slot at once.
GeneralManager& GeneralManager::instance() {
    auto& s = generalManagerSlot();
    if (!s) s.reset(new GeneralManager());
    return *s;
}

// The old manager is destroyed here together with its list, so a reference obtained from
// instance() must not be kept across this call.
void GeneralManager::resetInstance() { generalManagerSlot().reset(new GeneralManager()); }

// Returns the first match in list order, sharing ownership with the list. A match implies a
// non-null Response, because CompareTo gives -1 without one; the update methods rely on this and
// dereference Response without testing it.
std::shared_ptr<GeneralItem> GeneralManager::findItem(std::int32_t generalId) const {
    for (const ItemPtr& item : *items)
        if (auto* g = asGeneral(item); g && g->CompareTo(generalId) == 0)
            return std::static_pointer_cast<GeneralItem>(item);
    return nullptr;
}

// Replaces the whole list. Null entries are left out, and a response without a list gives an empty
// one, so the initiative is still worked out anew.
void GeneralManager::InitGeneralList(const messages::GeneralListResponse& generalList) {
    auto list = std::make_shared<ItemList>();
    if (generalList.GeneralList())
        for (const auto& g : *generalList.GeneralList())
            if (g) list->push_back(std::make_shared<GeneralItem>(g));
    Init(list);
    updateGeneralsAtlas();
}

// The pointer is copied into the item rather than moved, because the scene hook still reads the id
// from it. The hook runs before the general is in the list, so a lookup made from inside the hook
// would not find it yet.
void GeneralManager::AddGeneral(GeneralPtr general) {
    if (!general) return;
    auto item = std::make_shared<GeneralItem>(general);
    if (CacheHooks::scene != nullptr) CacheHooks::scene->OnGeneralRecruited(general->General_id());
    Add(item);
    updateGeneralsAtlas();
}

// An unknown id changes nothing, so there is no notice and no new initiative.
void GeneralManager::RemoveGeneral(std::int32_t generalId) {
    auto item = findItem(generalId);
    if (!item) return;
    Remove(item);
    updateGeneralsAtlas();
}

// The record is wrapped in a new item. It can stand for the one already held because CompareTo
// looks at the general id and not at the object.
void GeneralManager::UpdateGeneral(GeneralPtr general) {
    if (!general) return;
    Update(std::make_shared<GeneralItem>(std::move(general)));
    updateGeneralsAtlas();
}

// Changes one attribute. An attribute code that is not known is logged and skipped, but the notice
// for the general still goes out; an unknown general gets no notice.
void GeneralManager::UpdateGeneral(const messages::UpdateGeneralAttributeResponse& response) {
    if (auto item = findItem(response.General_id())) {
        if (auto type = GetGeneralAttributeType(response.Attribute_id()))
            UpdateGeneralProperty(*item, *type, response.Attribute_value(), response.Attribute_str(),
                                  response.Attribute_value_long());
        CallUpdate(item, UpdateType::Update);
    }
    updateGeneralsAtlas();
}

// Each entry takes the single-attribute path, so a list of five changes to known generals sends
// five notices and works out the initiative five times.
void GeneralManager::UpdateGeneral(const messages::UpdateGeneralAttributeListResponse& response) {
    if (!response.AttrList()) return;
    for (const auto& a : *response.AttrList())
        if (a) UpdateGeneral(*a);
}

// Applies the experience fields and then a map of attributes to one general. The rise and fall
// texts are gathered during the loop and sent as one notice, ahead of the notice for the general
// itself. Fields not marked as set in the response keep their old values.
void GeneralManager::UpdateGeneral(const messages::UpdateGeneralPropertyResponse& response) {
    if (auto item = findItem(response.General_id())) {
        auto& record = *item->Response;
        if (response.__isset.exp) record.setExp(response.Exp());
        if (response.__isset.upgradeNeedExp) record.setUpgradeNeedExp(response.UpgradeNeedExp());
        if (response.__isset.equipment_buff) record.setEquipment_buff(response.Equipment_buff());
        auto texts = std::make_shared<GeneralAttribItem>();
        texts->GeneralId = record.General_id();
        if (response.__isset.attributeMap && response.AttributeMap()) {
            for (const auto& [key, value] : *response.AttributeMap()) {
                auto type = GetGeneralAttributeType(key);
                if (!type) continue;
                // A number never overwrites a text; 64-bit fields take the value widened.
                if (landsOnText(record, key)) continue;
                // The text must be made before the write below, because it compares the new value
                // with the one still in the record. With Power at 50 and an entry of 57 under code
                // 1, the difference is 7; after the write it would be 0.
                if (auto text = GetGeneralAttributeDifferenceValue(record, *type, value))
                    texts->propertyName.push_back(*text);
                // The value is passed twice because codes 18 and 19 read the 64-bit argument while
                // the other numeric fields read the 32-bit one.
                UpdateGeneralProperty(*item, *type, value, std::nullopt, value);
            }
        }
        if (!texts->propertyName.empty()) CallUpdate(texts, UpdateType::Update);
        CallUpdate(item, UpdateType::Update);
    }
    updateGeneralsAtlas();
}

void GeneralManager::UpdateGeneral(const messages::UpdateGeneralPropertyListResponse& response) {
    if (!response.GeneralList()) return;
    for (const auto& p : *response.GeneralList())
        if (p) UpdateGeneral(*p);
}

// The outcome rule decides from the response alone. Adding uses the full record it carries, and a
// null record is ignored by AddGeneral; removing needs only the id.
void GeneralManager::OnRecruitGeneral(const messages::RecruitGeneralResponse& response) {
    switch (rules::recruitOutcome(response)) {
    case rules::RecruitOutcome::AddGeneral: AddGeneral(response.General()); break;
    case rules::RecruitOutcome::RemoveGeneral: RemoveGeneral(response.General_id()); break;
    case rules::RecruitOutcome::Nothing: break;
    }
}

void GeneralManager::UpdateGeneralPeirasmos(std::shared_ptr<messages::GeneralPeirasmosResponse> response) {
    if (!response) return;
    auto item = findItem(response->General_id());
    if (!item) return;
    // The held record is changed in place and then handed to UpdateGeneral as its own replacement,
    // which brings the usual notice and the new initiative.
    item->Response->setGeneralPeirasmos(response);
    UpdateGeneral(item->Response);
}

// Moves a general on the grid without a notice for the item; only the initiative is worked out
// again, since the cell decides who counts towards it.
void GeneralManager::updateGeneralCell(std::int32_t generalId, std::uint8_t cell) {
    if (auto item = findItem(generalId)) item->Response->setCell(cell);
    updateGeneralsAtlas();
}

// Writes one attribute by its code. Number fields take v, text fields take s, and codes 18 and 19
// take l, so a caller must fill the argument that its code reads. Codes without a field of their
// own fall through to the attribute list.
void GeneralManager::UpdateGeneralProperty(GeneralItem& general, GeneralAttributeType gat,
                                           std::int32_t v, const std::optional<std::string>& s,
                                           std::int64_t l) {
    if (!general.Response) return;
    auto& r = *general.Response;
    const auto g = static_cast<std::int32_t>(gat);
    switch (g) {
    case 1: baseOf(r).setPower(v); return;
    case 2: baseOf(r).setMagic(v); return;
    case 3: baseOf(r).setSkill(v); return;
    case 4: advOf(r).setMaxHp(v); return;
    case 5: advOf(r).setInitiative(v); return;
    case 6: advOf(r).setPhysicsAttack(v); return;
    case 7: advOf(r).setPhysicsDefense(v); return;
    case 8: advOf(r).setMagicAttack(v); return;
    case 9: advOf(r).setMagicDefense(v); return;
    case 10: advOf(r).setSkillAttack(v); return;
    case 11: advOf(r).setSkillDefense(v); return;
    case 12: advOf(r).setEviteRate(v); return;
    case 13: advOf(r).setCriticalHitRate(v); return;
    case 14: advOf(r).setTurnBackRate(v); return;
    case 15: r.setName(s); return;
    case 16: r.setLevel(fitted(rules::levelFromValue(v), "level")); return;
    case 17: r.setCategory(s); return;
    case 18: r.setExp(l); return;
    case 19: r.setUpgradeNeedExp(l); return;
    case 20:
        // The cell decides whether a general counts towards the initiative, so this case
        // recalculates at once, even when the caller is not one of the UpdateGeneral methods.
        r.setCell(fitted(rules::cellFromValue(v), "cell"));
        updateGeneralsAtlas();
        return;
    case 21: r.setStar_lvl(v); return;
    case 22: r.setAttack_type(fitted(rules::attackTypeFromValue(v), "attack_type")); return;
    case 23: r.setTacticsName(s); return;
    case 24: r.setGeneral_intro(s); return;
    case 25: r.setCategory_intro(s); return;
    case 26: r.setTactics_intro(s); return;
    case 27: r.setRecruit_price(v); return;
    case 28: r.setPrestige(v); return;
    case 29: r.setCategory_id(v); return;
    case 30: r.setGeneral_fighting_capacity(v); return;
    case 31: advOf(r).setHitRate(v); return;
    case 32: advOf(r).setTenacityRate(v); return;
    case 33: advOf(r).setDestroyRate(v); return;
    case 43: r.setChartlet_index(rules::chartletFromValue(v)); return;
    case 44: r.setNext_level_chartlet_index(rules::chartletFromValue(v)); return;
    default: break;
    }
    // The list-held values (and any other code): change the first entry with that id, never add.
    if (!r.AttributeList() || r.AttributeList()->empty()) return;
    // The entry rule takes its values in the form of a response, so the three arguments are packed
    // into one. No id is set in it, because the loop below has already chosen the entry.
    messages::UpdateGeneralAttributeResponse update;
    update.setAttribute_value(v);
    update.setAttribute_str(s);
    update.setAttribute_value_long(l);
    for (const auto& e : *r.AttributeList()) {
        if (!e || e->Attribute_id() != g) continue;
        rules::applyToAttributeEntry(*e, update);
        return;
    }
}

// The initiative is summed up from the full list each time instead of being adjusted by a
// difference, so it cannot drift after additions, removals and moves. It has to run after the list
// or a cell has changed.
void GeneralManager::updateGeneralsAtlas() {
    std::vector<GeneralPtr> generals;
    for (const ItemPtr& item : *items)
        if (auto* g = asGeneral(item)) generals.push_back(g->Response);
    const auto total = static_cast<std::int32_t>(::protocol::rules::account::formationInitiative(generals));
    PlayerManager::instance().SetProperty(Property::initiative, PropertyValue(total));
}

// The caller receives the shared record itself, not a copy, so writing to it changes the cached
// general without a notice.
GeneralManager::GeneralPtr GeneralManager::GetGeneralById(std::int32_t generalId) const {
    auto item = findItem(generalId);
    return item ? item->Response : nullptr;
}

// Despite the parameter name, the number is compared with General_instance_id and not with the
// general id that findItem uses.
GeneralManager::GeneralPtr GeneralManager::GetGeneralByInstanceId(std::int32_t generalId) const {
    for (const ItemPtr& item : *items)
        if (auto* g = asGeneral(item); g && g->Response && g->Response->General_instance_id() == generalId)
            return g->Response;
    return nullptr;
}

// First means first in list order, with no regard to cell or level.
GeneralManager::GeneralPtr GeneralManager::GetFirstGeneral() const {
    for (const ItemPtr& item : *items)
        if (auto* g = asGeneral(item)) return g->Response;
    return nullptr;
}

std::vector<std::shared_ptr<GeneralItem>> GeneralManager::AllGeneralList() const {
    std::vector<std::shared_ptr<GeneralItem>> out;
    for (const ItemPtr& item : *items)
        if (asGeneral(item)) out.push_back(std::static_pointer_cast<GeneralItem>(item));
    return out;
}

// Cells 0 to 8 are the nine places of the 3x3 grid, so a general in cell 8 is included and one in
// cell 9 is not. The result follows list order, not cell order.
std::vector<std::shared_ptr<GeneralItem>> GeneralManager::GeneralsByFront() const {
    std::vector<std::shared_ptr<GeneralItem>> out;
    for (const ItemPtr& item : *items)
        if (auto* g = asGeneral(item); g && g->Response && g->Response->Cell() < 9)
            out.push_back(std::static_pointer_cast<GeneralItem>(item));
    return out;
}

// The vector is new on each call, so changing it leaves the cache alone, but the records in it are
// shared.
std::shared_ptr<std::vector<GeneralManager::GeneralPtr>> GeneralManager::GeneralList() const {
    auto out = std::make_shared<std::vector<GeneralPtr>>();
    for (const ItemPtr& item : *items)
        if (auto* g = asGeneral(item)) out->push_back(g->Response);
    return out->empty() ? nullptr : out;
}

// A code without a known attribute is logged and gives no value. Callers then skip that one
// attribute and go on with the rest.
std::optional<GeneralAttributeType> GeneralManager::GetGeneralAttributeType(std::uint8_t type) {
    auto found = rules::generalAttributeType(type);
    if (!found) platform::Log::error("GetGeneralAttributeType not found property of " + std::to_string(type));
    return found;
}

std::optional<std::string> GeneralManager::GetGeneralAttributeDifferenceValue(const messages::GeneralResponse& general,
                                                                              GeneralAttributeType gat,
                                                                              std::int32_t newValue) {
    const auto g = static_cast<std::int32_t>(gat);
    // The subtraction is done in 64 bits because two 32-bit values can lie further apart than 32
    // bits can hold: 2000000000 minus -2000000000 is 4000000000.
    const auto text = rules::attributeChangeText(static_cast<std::uint8_t>(g),
                                                 static_cast<std::int64_t>(newValue) - currentValue(general, g));
    if (!text) return std::nullopt;
    // The rule supplies only a text id and an amount. The wording comes from the constants table,
    // and the amount is its single format argument.
    const std::string& format = com::oru::data::ConstDict::Instance().Get(text->textId);
    return platform::lang::formatComposite(format, {std::to_string(text->amount)});
}

std::optional<GeneralAttributeValue> GeneralManager::GetGeneralAttributeByAttributeId(
    const messages::GeneralResponse& response, GeneralAttributeType g) const {
    if (!response.AttributeList() || response.AttributeList()->empty()) return std::nullopt;
    // The loop does not stop at the first match, so with several entries for one id the last one
    // that holds a value is returned. Within an entry the 32-bit number comes before the text, and
    // the text before the 64-bit number.
    std::optional<GeneralAttributeValue> found;
    for (const auto& e : *response.AttributeList()) {
        if (!e || e->Attribute_id() != static_cast<std::int32_t>(g)) continue;
        if (e->__isset.attribute_value) found = e->Attribute_value();
        else if (e->__isset.attribute_str && e->Attribute_str()) found = *e->Attribute_str();
        else if (e->__isset.attribute_value_long) found = e->Attribute_value_long();
    }
    return found;
}

std::shared_ptr<SSGemeralList> GeneralManager::SixSecGeneralList() {
    // The table is loaded on first demand and kept. Failed attempts are not remembered, so a
    // missing or malformed text is tried again at the next call.
    if (mSixSecGeneralList) return mSixSecGeneralList;
    auto text = com::oru::manager::loadVersionText("SixSecond");
    if (!text || text->empty()) return nullptr;
    auto doc = platform::lang::parseJson(*text);
    if (!doc || !doc->is_object()) {
        platform::Log::error("GeneralManager:::SixSecGeneralList::: \"SixSecond\" is not a JSON object");
        return nullptr;
    }
    using platform::lang::jsonInt;
    using platform::lang::jsonText;
    auto table = std::make_shared<SSGemeralList>();
    table->guideIdDisableFirstCloud = static_cast<std::int32_t>(jsonInt(*doc, "guideIdDisableFirstCloud", 0));
    table->guideIdDisableAllCloud = static_cast<std::int32_t>(jsonInt(*doc, "guideIdDisableAllCloud", 0));
    table->guideIdGetFirstCity = static_cast<std::int32_t>(jsonInt(*doc, "guideIdGetFirstCity", 0));
    table->guideIdLast = static_cast<std::int32_t>(jsonInt(*doc, "guideIdLast", 0));
    // A table without a generals array is still accepted and kept, with its guide ids and an empty
    // list. Entries that are not objects are skipped, and missing fields take 0 or an empty text.
    if (doc->contains("generals") && (*doc)["generals"].is_array()) {
        for (const auto& e : (*doc)["generals"]) {
            if (!e.is_object()) continue;
            auto g = std::make_shared<SSGeneralItem>();
            g->generalId = static_cast<std::int32_t>(jsonInt(e, "generalId", 0));
            g->generalName = jsonText(e, "generalName", "");
            g->generalIcon = static_cast<std::int32_t>(jsonInt(e, "generalIcon", 0));
            g->generalImage = static_cast<std::int32_t>(jsonInt(e, "generalImage", 0));
            // A texture variant is one byte; any other value takes the first variant.
            const std::int64_t texture = jsonInt(e, "generalTextureIndex", 0);
            g->generalTextureIndex = texture >= 0 && texture <= 255 ? static_cast<std::uint8_t>(texture) : 0;
            g->generalSpec = static_cast<std::int32_t>(jsonInt(e, "generalSpec", 0));
            g->generalInfomation = jsonText(e, "generalInfomation", "");
            g->generalTalk = jsonText(e, "generalTalk", "");
            g->generalSpecialDesc = jsonText(e, "generalSpecialDesc", "");
            table->generals.push_back(g);
        }
    }
    // The member is set only after the table is complete, so later calls never get a partly filled
    // one.
    mSixSecGeneralList = table;
    return mSixSecGeneralList;
}

// Searches the opening-choice table and not the player's own generals, so it can find a general
// the player does not have. The first call may load the table.
std::shared_ptr<SSGeneralItem> GeneralManager::GetGeneralByIdFromSixSecond(std::int32_t generalId) {
    auto table = SixSecGeneralList();
    if (!table) return nullptr;
    for (const auto& g : table->generals)
        if (g && g->generalId == generalId) return g;
    return nullptr;
}

// Only the list of generals is cleared. The SixSecond table stays loaded, since it comes from the
// game's own text and does not depend on the account.
void GeneralManager::ClearSession() { Clear(); }

}  // namespace com::varn::data::cache::general
