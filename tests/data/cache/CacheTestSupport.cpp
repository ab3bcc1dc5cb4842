/*
 * Puts each cache test into a known starting state and turns cache items and update types into the
 * short texts that the tests compare. SetUp resets the singletons and hooks before it connects the
 * recording hooks, and TearDown disconnects them again. The text helpers write built-in files and
 * register version entries, so that caches find test data through the normal lookup.
 */
#include "CacheTestSupport.h"

#include "protocol/account/CityEconomy.h"
#include "protocol/generals/GeneralRecord.h"
#include "protocol/items/Bag.h"
#include "protocol/items/Quest.h"

namespace tk::test::cache {

std::string describe(c::UpdateType type) {
    switch (type) {
    case c::UpdateType::Add: return "Add";
    case c::UpdateType::Remove: return "Remove";
    case c::UpdateType::Update: return "Update";
    }
    return "?";
}

// Tries the known item types in turn and takes the first cast that succeeds. A null item gives
// "none" and an unknown type "item"; timer 3 with 5 seconds left gives "cd:3=5".
std::string describe(const c::ItemPtr& item) {
    if (!item) return "none";
    if (auto* g = dynamic_cast<c::general::GeneralItem*>(item.get()))
        return "general:" + std::to_string(g->Response->General_id());
    if (auto* t = dynamic_cast<c::general::GeneralAttribItem*>(item.get())) {
        std::string line = "texts:" + std::to_string(t->GeneralId);
        for (const auto& s : t->propertyName) line += "|" + s;
        return line;
    }
    if (auto* b = dynamic_cast<c::package::PackageItem*>(item.get()))
        return "bag:" + std::to_string(b->OwnerUserID) + "(" + std::to_string(b->Bags().size()) + ")";
    if (auto* s = dynamic_cast<c::package::GoodsItem*>(item.get()))
        return "goods:" + std::to_string(s->Response->InstanceID());
    if (auto* d = dynamic_cast<c::CDTimeItem*>(item.get()))
        return "cd:" + std::to_string(d->Response->Id()) + "=" + std::to_string(d->Response->CdTime());
    if (auto* q = dynamic_cast<c::task::TaskItem*>(item.get()))
        return "task:" + std::to_string(q->Response->QuestID());
    if (auto* i = dynamic_cast<c::task::TaskInfoItem*>(item.get()))
        return "info:" + std::to_string(i->times) + "/" + std::to_string(i->neendGold);
    if (dynamic_cast<c::task::TaskNotifyItem*>(item.get())) return "notice";
    return "item";
}

// ResetAll has to come before the install calls, or it would undo them.
void CacheTest::SetUp() {
    DataFixture::SetUp();
    com::oru::data::ConstDict::Instance().reset();
    versions.add({"ConstStringDict", "Configure/thrift/ConstStringDict.bytes", "Configure/thrift/ConstStringDict"});
    c::CacheHooks::ResetAll();
    c::PlayerManager::resetInstance();
    c::CDTimeManager::resetInstance();
    c::FriendManager::resetInstance();
    c::general::GeneralManager::resetInstance();
    c::package::PackageManager::resetInstance();
    c::task::TaskManager::resetInstance();
    c::GameCache::Reset();
    c::CacheHooks::scene.install(&hooks);
    c::CacheHooks::telemetry.install(&hooks);
    c::CacheHooks::sdk.install(&hooks);
    c::CacheHooks::requests.install(&hooks);
    c::CacheHooks::guide.install(&hooks);
}

// Hooks are reset while the fixture's recording member still exists, so none is left pointing at a
// destroyed object.
void CacheTest::TearDown() {
    c::CacheHooks::ResetAll();
    com::oru::data::ConstDict::Instance().reset();
    DataFixture::TearDown();
}

void CacheTest::setTexts(const std::map<std::int32_t, std::string>& texts) {
    nlohmann::json dicts = nlohmann::json::array();
    // Each entry becomes a two-element array, such as [7,"abc"], not an object.
    for (const auto& [id, text] : texts) dicts.push_back({id, text});
    writeBuiltin("Configure/thrift/ConstStringDict.bytes",
                 encodeJson("com.oru.data.ConstStringDict", {{"version", "test"}, {"dicts", dicts}}));
    // Drops the dictionary's loaded state after the file is rewritten, so that earlier texts don't
    // linger.
    com::oru::data::ConstDict::Instance().reset();
}

// Registers the entry and writes the file under the same path; the two must agree for the lookup
// to find the text.
void CacheTest::setVersionText(const std::string& name, const std::string& text) {
    versions.add({name, "json/" + name + ".json", "json/" + name});
    writeBuiltinText("json/" + name + ".json", text);
}

}  // namespace tk::test::cache
