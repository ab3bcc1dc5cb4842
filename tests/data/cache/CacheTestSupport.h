/*
 * Turns what the caches do into lists of strings that a test compares in order. A test feeds a
 * cache with structs decoded from JSON; the cache's notices reach a registered RecordingUpdater,
 * and its outward calls reach the RecordingHooks member of CacheTest. Both take methods return the
 * lines and empty the list, so a test usually calls take once after registering, to drop the
 * opening notices, and again after the step it checks.
 */
#pragma once
// Shared pieces of the cache tests: fixtures decoded with the generated structs, a recording
// observer that writes every notice as a short line, recording hooks, and a test base that
// starts every cache and hook from its first state.

#include "data/cache/CDTimeManager.h"
#include "data/cache/CacheHooks.h"
#include "data/cache/FriendManager.h"
#include "data/cache/GameCache.h"
#include "data/cache/GeneralManager.h"
#include "data/cache/IManager.h"
#include "data/cache/PackageManager.h"
#include "data/cache/PlayerManager.h"
#include "data/cache/TaskManager.h"
#include "data/tables/ConstDict.h"
#include "data/DataFixture.h"
#include "protocol/TBase.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace tk::test::cache {

namespace c = com::varn::data::cache;

// Throws when the file is missing, and the parser throws on malformed text, so a bad fixture fails
// the test instead of giving an empty struct. TK_CACHE_FIXTURES must be defined as a string
// literal wherever this header is compiled.
inline nlohmann::json fixtureJson(const std::string& name) {
    std::ifstream in(std::string(TK_CACHE_FIXTURES) + "/" + name);
    if (!in) throw std::runtime_error("missing fixture " + name);
    std::stringstream text;
    text << in.rdbuf();
    return nlohmann::json::parse(text.str());
}

template <class T>
std::shared_ptr<T> fixture(const std::string& name) {
    auto s = std::make_shared<T>();
    s->fromJson(fixtureJson(name));
    return s;
}

// For small inputs written inside the test. T needs a default constructor and a fromJson method,
// as with fixture.
template <class T>
std::shared_ptr<T> fromJson(const char* json) {
    auto s = std::make_shared<T>();
    s->fromJson(nlohmann::json::parse(json));
    return s;
}

std::string describe(const c::ItemPtr& item);
std::string describe(c::UpdateType type);

// Every notice as one line: "list[a,b]", "list(none)", "Add general:12" ...
class RecordingUpdater : public virtual c::IUpdater,
                         public c::IPackageUpdater,
                         public c::IGeneralUpdater,
                         public c::ITaskUpdater,
                         public c::ICDUpdater {
public:
    // Several observers can write to one shared list, which shows the order between them; the name
    // then tells their lines apart. Without a shared list the lines go to own.
    explicit RecordingUpdater(std::vector<std::string>* shared = nullptr, std::string name = {})
        : out(shared != nullptr ? shared : &own), prefix(name.empty() ? "" : name + " ") {}
    // The line is stored before the throw, so a test can still see that a failing observer was
    // reached.
    void UpdateItem(const c::ItemPtr& item, c::UpdateType type) override {
        out->push_back(prefix + describe(type) + " " + describe(item));
        if (throwOnUpdate) throw std::runtime_error("observer failed");
    }
    // Keeps the pointer itself, so a test can check which list object was passed. A null list
    // gives "list(none)", while an empty one gives "list[]".
    void UpdateItemList(const c::ItemListPtr& items) override {
        lastList = items;
        if (!items) {
            out->push_back(prefix + "list(none)");
            return;
        }
        std::string line = prefix + "list[";
        for (std::size_t i = 0; i < items->size(); ++i) {
            if (i) line += ',';
            line += describe((*items)[i]);
        }
        out->push_back(line + "]");
    }
    // With a shared list this takes the lines of all observers writing to it.
    std::vector<std::string> take() {
        auto v = *out;
        out->clear();
        return v;
    }
    std::vector<std::string> own;
    // Not owned. It points at own or at the caller's vector, which must outlive this observer's
    // use.
    std::vector<std::string>* out;
    std::string prefix;
    c::ItemListPtr lastList;
    // Affects single-item notices only; list notices don't throw.
    bool throwOnUpdate = false;
};

class RecordingHooks : public c::ICacheSceneListener,
                       public c::ICacheTelemetry,
                       public c::ICacheSdk,
                       public c::ICacheRequests,
                       public c::ICacheGuide {
public:
    void LevelUp(std::int32_t level) override { events.push_back("LevelUp " + std::to_string(level)); }
    void UpdateTellInAdvance() override { events.push_back("UpdateTellInAdvance"); }
    void OnGeneralRecruited(std::int32_t id) override { events.push_back("Recruited " + std::to_string(id)); }
    void RechargeSucc() override { events.push_back("RechargeSucc"); }
    // The value is written only when present: action 5 gives "SendEvent 5", and with value 2
    // "SendEvent 5 2".
    void SendEvent(std::int32_t action, std::optional<std::int32_t> value) override {
        std::string event = "SendEvent ";
        event += std::to_string(action);
        if (value) {
            event += ' ';
            event += std::to_string(*value);
        }
        events.push_back(std::move(event));
    }
    // A question rather than an event: it is answered from the field and leaves no line, as does
    // Publisher.
    bool LogData() override { return logData; }
    std::int32_t Publisher() override { return publisher; }
    // Pairs keep the order in which they were passed, and the variant holds either an int or a
    // string. UI 4 with a=1 and b=x gives "enterUI 4 a=1 b=x".
    void enterUI(std::int32_t uiType, const Pairs& values) override {
        std::string line = "enterUI " + std::to_string(uiType);
        for (const auto& [k, v] : values)
            line += " " + k + "=" +
                    (std::holds_alternative<std::int32_t>(v) ? std::to_string(std::get<std::int32_t>(v))
                                                              : std::get<std::string>(v));
        events.push_back(line);
    }
    void setJobConfig(const std::string& info) override { events.push_back("setJobConfig " + info); }
    // Dereferences the request, which must not be null. The JSON library sorts object keys by
    // default, so the text doesn't depend on the order in which fields were set. " locked" marks a
    // request sent with checkLoading.
    void sendRequest(std::int16_t id, std::shared_ptr<protocol::TBase> request, bool checkLoading) override {
        events.push_back("send " + std::to_string(id) + " " + request->toJson().dump() +
                         (checkLoading ? " locked" : ""));
    }
    void setPlayerLevel(std::int16_t level) override { events.push_back("setPlayerLevel " + std::to_string(level)); }
    // to_string promotes the byte to int, so level 3 is written as the digit 3, not as a
    // character.
    void setVipLevel(std::uint8_t vip) override { events.push_back("setVipLevel " + std::to_string(vip)); }
    void setTask(std::int32_t taskId, std::uint8_t state) override {
        events.push_back("setTask " + std::to_string(taskId) + " " + std::to_string(state));
    }
    std::vector<std::string> take() {
        auto v = events;
        events.clear();
        return v;
    }

    std::vector<std::string> events;
    // Answers to the two queries; a test changes them before the step that asks.
    bool logData = false;
    std::int32_t publisher = 0;
};

// Every cache and hook from its first state, the recording hooks installed, and a clean table
// environment with an empty text table.
class CacheTest : public tk::test::DataFixture {
protected:
    void SetUp() override;
    void TearDown() override;
    // The built-in text table holds exactly these texts.
    void setTexts(const std::map<std::int32_t, std::string>& texts);
    // A JSON text of the version store, as its built-in copy.
    void setVersionText(const std::string& name, const std::string& text);

    // The installed hooks point to this member, so it must stay in place from SetUp until TearDown
    // resets them.
    RecordingHooks hooks;
};

}  // namespace tk::test::cache
