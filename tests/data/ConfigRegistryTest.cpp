// The registry of single-struct configs and the registry of table managers.

#include "DataFixture.h"

#include "data/tables/KWConfigures.h"
#include "data/tables/SuperManager.h"
#include "platform/core/Log.h"
#include "protocol/data/ConfigTables.h"
#include "support/ConfigFetches.h"

#include <algorithm>

namespace {

using namespace com::oru::manager;
using com::oru::data::RuleConfig;
using com::oru::data::TalkingDataRule;

// Exercises two process-wide registries: one keeps a single config struct per type, fetched
// through an installable source, the other keeps table managers by name. The config tests install
// a source that counts or fails fetches, or one that reads through the version store, then check
// what was registered and how often it was fetched. Both registries outlive a test, so each test
// starts from a reset one.
class KWConfiguresTest : public tk::test::DataFixture {
protected:
    void SetUp() override {
        DataFixture::SetUp();
        KWConfigures::Instance().reset();
    }
    void TearDown() override {
        KWConfigures::Instance().reset();
        DataFixture::TearDown();
    }
    KWConfigures& configs = KWConfigures::Instance();
};

TEST_F(KWConfiguresTest, NothingRegistersWithoutASource) {
    EXPECT_FALSE(configs.Regist<RuleConfig>());
    EXPECT_FALSE(configs.IsRegistered<RuleConfig>());
    // With no source installed, even the direct read yields nothing.
    EXPECT_FALSE(configs.GetDirect<RuleConfig>());
}

TEST_F(KWConfiguresTest, RegistersOnceUnderTheStructNameOrTheGivenName) {
    int fetches = 0;
    std::vector<std::string> names;
    // The source has three outcomes: a struct, a null pointer for a file that is missing, and
    // nullopt for a fetch that failed. The lambda writes to fetches and names by reference, so
    // both are declared before it.
    tk::test::ConfigFetches source([&](std::string_view, std::string_view name)
                                       -> std::optional<std::shared_ptr<protocol::TBase>> {
        ++fetches;
        names.emplace_back(name);
        if (name == "Missing") return std::shared_ptr<protocol::TBase>();
        auto rule = std::make_shared<RuleConfig>();
        rule->setIsOpenPay(false);
        return rule;
    });
    EXPECT_TRUE(configs.Regist<RuleConfig>());
    // A repeated registration is refused without a fetch, which the count of 2 below confirms.
    EXPECT_FALSE(configs.Regist<RuleConfig>());
    ASSERT_TRUE(configs.Get<RuleConfig>());
    EXPECT_FALSE(configs.Get<RuleConfig>()->IsOpenPay());

    // Registered while its file was missing: none, and no second fetch.
    EXPECT_TRUE(configs.Regist<TalkingDataRule>("Missing"));
    EXPECT_FALSE(configs.Get<TalkingDataRule>());
    // The refusal goes by type: the struct's own name was never used, yet the type already counts
    // as registered under "Missing".
    EXPECT_FALSE(configs.Regist<TalkingDataRule>());
    EXPECT_EQ(fetches, 2);
    EXPECT_EQ(names, (std::vector<std::string>{"RuleConfig", "Missing"}));

    // Reload logs four lines at error level per type and fetches it twice under its recorded
    // name: once for the "new=" line, once for the struct it stores.
    platform::LogCapture log;
    EXPECT_TRUE(configs.Reload());
    // Two registrations plus two types fetched twice each: 2 + 2 x 2 = 6.
    EXPECT_EQ(fetches, 6);
    // Skips the two names recorded by the registrations, so only the fetches of the reload are
    // counted.
    EXPECT_EQ(std::count(names.begin() + 2, names.end(), "RuleConfig"), 2);
    EXPECT_EQ(std::count(names.begin() + 2, names.end(), "Missing"), 2);
    EXPECT_TRUE(log.contains("error: t=com.oru.data.RuleConfig/OnGetVersionData="));
    EXPECT_TRUE(log.contains("error: vn=RuleConfig"));
    EXPECT_TRUE(log.contains("error: old="));
    EXPECT_TRUE(log.contains("error: new="));
    EXPECT_FALSE(configs.Get<RuleConfig>()->IsOpenPay());
}

TEST_F(KWConfiguresTest, FailedFetchLeavesTheTypeUnregistered) {
    tk::test::ConfigFetches source(
        [](std::string_view, std::string_view) -> std::optional<std::shared_ptr<protocol::TBase>> {
            return std::nullopt;
        });
    // Unlike the null struct above, which registers the type with no value, nullopt leaves it
    // unregistered, so a later attempt is still possible.
    EXPECT_FALSE(configs.Regist<RuleConfig>());
    EXPECT_FALSE(configs.IsRegistered<RuleConfig>());
}

TEST_F(KWConfiguresTest, TheVersionStoreSourceReadsTheRowAndMasksItsSecrets) {
    // The row ties the config's name to the downloaded file written next; the names must agree for
    // the lookup to find it.
    versions.add({"RuleConfig", "Configure/thrift/RuleConfig.bytes", "Configure/thrift/RuleConfig"});
    writeDownloaded("Configure/thrift/RuleConfig.bytes",
                    encodeJson("com.oru.data.RuleConfig",
                               {{"isOpenPay", false}, {"webPaySecretKey", "s3cr3t"}, {"iappayPrivateKey", "k3y"}}));
    VersionStoreConfigs store;
    KWConfigures::source.install(&store);
    // The guard clears the source even when an assertion leaves the test early. It is declared
    // after the store and so destroyed first, which means the source never points at a dead store.
    struct Undo {
        ~Undo() { KWConfigures::source.reset(); }
    } undo;
    ASSERT_TRUE(configs.Regist<RuleConfig>());
    auto rule = configs.Get<RuleConfig>();
    ASSERT_TRUE(rule);
    // The set flag separates a false that was read from the file from a field that was absent. The
    // version was not written, so its flag stays off.
    EXPECT_TRUE(rule->__isset.isOpenPay);
    EXPECT_FALSE(rule->IsOpenPay());
    EXPECT_FALSE(rule->__isset.version);
    const std::string text = rule->ToString();
    // rfind() with position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(text.rfind("RuleConfig(", 0), 0u);
    // The printed form must hold neither key value, since such text can end up in a log.
    EXPECT_EQ(text.find("s3cr3t"), std::string::npos);
    EXPECT_EQ(text.find("k3y"), std::string::npos);
}

class CountingManager final : public IManager {
public:
    // Get<CountingManager>() without an argument finds the manager under this name.
    static constexpr const char* kManagerName = "CountingManager";
    void Reload() override { ++reloads; }
    // The registry holds a plain pointer to this object, so Unregist() has to run before the
    // manager is destroyed.
    void Regist() override { SuperManager::Instance().Regist(kManagerName, this); }
    void Unregist() override { SuperManager::Instance().Unregist(kManagerName); }
    int reloads = 0;
};

TEST(SuperManagerTest, RegistryByName) {
    auto& registry = SuperManager::Instance();
    // This test has no fixture, so it clears what earlier tests may have left in both registries.
    registry.reset();
    KWConfigures::Instance().reset();
    CountingManager manager;
    manager.Regist();
    {
        platform::LogCapture log;
        // The name is already taken, so the call is refused and logged, even though it passes the
        // same object.
        EXPECT_FALSE(registry.Regist(CountingManager::kManagerName, &manager));
        EXPECT_TRUE(log.contains("duplicate"));
    }
    EXPECT_EQ(registry.Get<CountingManager>(), &manager);
    // The lookup goes by name: a registered type is not found under a different one.
    EXPECT_EQ(registry.Get<CountingManager>("Other"), nullptr);
    registry.Reload();
    EXPECT_EQ(manager.reloads, 1);
    manager.Unregist();
    EXPECT_EQ(registry.Get<CountingManager>(), nullptr);
    registry.reset();
}

}  // namespace
