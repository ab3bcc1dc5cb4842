// The helpers' grey looks, materials, bag counts, publisher lookups, order
// numbers and layout operations, the runtime helpers' paths and texture
// lists, and the manager's preload settings.

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

#include "../data/DataFixture.h"
#include "FrameworkFixture.h"
#include "data/cache/CacheHooks.h"
#include "data/cache/GameCache.h"
#include "data/cache/PackageManager.h"
#include "data/tables/ConstDict.h"
#include "data/tables/KWConfigures.h"
#include "framework/TavRuntimeUtils.h"
#include "framework/Utils.h"
#include "net/QueueCache.h"
#include "platform/render/Atlas.h"
#include "platform/render/Image.h"
#include "platform/render/Material.h"
#include "platform/ui/BoxCollider.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "protocol/items/Bag.h"
#include "startup/ClientApp.h"
#include "support/TestApp.h"

namespace tk::test {
namespace {

using com::oru::core::TavRuntimeUtils;
using com::varn::manager::Utils;

// The platform SDK as the caches see it: only its publisher number matters here.
class FixtureSdk : public com::varn::data::cache::ICacheSdk {
public:
    // The hook lives exactly as long as this object: the constructor installs it and the
    // destructor clears it. A test can therefore check the state without an SDK first and then
    // declare a FixtureSdk for the rest of its body. The destructor clears whatever is installed,
    // so two overlapping instances would leave no hook once the first one ends.
    explicit FixtureSdk(std::int32_t publisher) : m_publisher(publisher) {
        com::varn::data::cache::CacheHooks::sdk.install(this);
    }
    ~FixtureSdk() override { com::varn::data::cache::CacheHooks::sdk.reset(); }
    bool LogData() override { return false; }
    std::int32_t Publisher() override { return m_publisher; }
    void enterUI(std::int32_t, const Pairs&) override {}
    void setJobConfig(const std::string&) override {}

private:
    std::int32_t m_publisher;
};

class Helpers : public ::testing::Test {
protected:
    // The hook is handed a pointer to the app inside t, so TearDown has to clear it before t is
    // destroyed together with the fixture.
    void SetUp() override { com::oru::core::ClientApp::app.install(&t.app()); }
    void TearDown() override { com::oru::core::ClientApp::app.reset(); }
    // Writes a plain green picture of w by h pixels under the asset folder. The rescan makes the
    // new file visible to the resource lookup. A failed ASSERT here leaves only this helper, and
    // the calling test goes on.
    void writePng(const std::string& relative, int w, int h) {
        platform::render::Image image(w, h, {0, 255, 0, 255});
        std::filesystem::create_directories((t.assetFolder() / relative).parent_path());
        ASSERT_TRUE(platform::render::savePng((t.assetFolder() / relative).string(), image));
        t.resources().rescan();
    }
    TestApp t;
};

// One table drives both helpers, since textures and sprites have to follow the same shader names.
// A shader that already has the wanted look, or that has no grey partner, keeps its name.
TEST_F(Helpers, ShaderGreyLooksSwapOnlyTheKnownShaders) {
    struct Case {
        const char* from;
        bool gray;
        const char* to;
    };
    const Case cases[] = {
        {"Unlit/Transparent Colored", true, "Unlit/Transparent Colored (Gray)"},
        {"Unlit/Transparent Colored ETC", true, "Unlit/Transparent Colored ETC (Gray)"},
        {"Unlit/Transparent Colored ETCHalf", true, "Unlit/Transparent Colored ETCHalf (Gray)"},
        {"Unlit/Transparent Colored (Gray)", false, "Unlit/Transparent Colored"},
        {"Unlit/Transparent Colored ETC (Gray)", false, "Unlit/Transparent Colored ETC"},
        {"Unlit/Transparent Colored ETCHalf (Gray)", false, "Unlit/Transparent Colored ETCHalf"},
        {"Unlit/Transparent Colored (Gray)", true, "Unlit/Transparent Colored (Gray)"},
        {"Unlit/Transparent Colored", false, "Unlit/Transparent Colored"},
        {"Rotating Texture", true, "Rotating Texture"},
        {"Unlit/Texture", true, "Unlit/Texture"},
        {"No Such Shader", true, "No Such Shader"},
    };
    auto& texture = t.scene().createRoot("T").addComponent<platform::ui::Texture>();
    auto& sprite = t.scene().createRoot("S").addComponent<platform::ui::Sprite>();
    Utils::SetGeneralIconGray(sprite, true);  // no atlas: nothing to change
    auto atlas = std::make_shared<platform::render::Atlas>("a", std::make_shared<platform::render::Image>());
    sprite.setAtlas(atlas);
    for (const auto& c : cases) {
        // The shader is set anew for each row, on the texture here and on the atlas below, so no
        // row depends on the result of the one before.
        texture.shader = c.from;
        Utils::SetTextureGray(texture, c.gray);
        EXPECT_EQ(texture.shader, c.to) << c.from << " gray=" << c.gray;
        // A sprite's grey look is written to the shader of its atlas, which is why the result is
        // read from the atlas and not from the sprite.
        atlas->setShader(c.from);
        Utils::SetGeneralIconGray(sprite, c.gray);
        EXPECT_EQ(atlas->shader(), c.to) << c.from << " gray=" << c.gray;
    }
}

// Unlike the shader helpers, this one exchanges the atlas object itself, so the checks compare
// pointers and not names.
TEST_F(Helpers, SpriteAtlasSwapsForItsTwin) {
    auto image = std::make_shared<platform::render::Image>(1, 1, platform::render::Rgba{1, 2, 3, 255});
    auto color = std::make_shared<platform::render::Atlas>("c", image);
    auto gray = std::make_shared<platform::render::Atlas>("c (Gray)", image);
    // The link works in both directions: the sprite goes from color to gray and later from gray
    // back to color.
    platform::render::Atlas::linkTwins(color, gray);
    auto lone = std::make_shared<platform::render::Atlas>("lone", image);

    auto& sprite = t.scene().createRoot("S").addComponent<platform::ui::Sprite>();
    // A sprite without an atlas is accepted and stays without one.
    Utils::ChangeSpriteGrayAtlas(sprite, true);
    EXPECT_EQ(sprite.atlasObject(), nullptr);

    sprite.setAtlas(color);
    Utils::ChangeSpriteGrayAtlas(sprite, true);
    EXPECT_EQ(sprite.atlasObject(), gray);
    Utils::ChangeSpriteGrayAtlas(sprite, true);
    EXPECT_EQ(sprite.atlasObject(), gray) << "grey stays grey";
    Utils::ChangeSpriteGrayAtlas(sprite, false);
    EXPECT_EQ(sprite.atlasObject(), color);
    Utils::ChangeSpriteGrayAtlas(sprite, false);
    EXPECT_EQ(sprite.atlasObject(), color);

    sprite.setAtlas(lone);
    Utils::ChangeSpriteGrayAtlas(sprite, true);
    EXPECT_EQ(sprite.atlasObject(), lone) << "no twin, no change";
}

// The path is relative to the asset folder and has no extension: "Textures/bg" finds the file
// written as "Textures/bg.png". The different side lengths, 3 and 2, would reveal width and height
// being swapped.
TEST_F(Helpers, MaterialShowsThePictureAtThePath) {
    writePng("Textures/bg.png", 3, 2);
    auto m = Utils::GetMaterial("Textures/bg");
    ASSERT_NE(m, nullptr);
    ASSERT_NE(m->shader(), nullptr);
    EXPECT_EQ(m->shader()->name, "Unlit/Transparent Colored");
    ASSERT_NE(m->mainTexture(), nullptr);
    EXPECT_EQ(m->mainTexture()->width(), 3);
    EXPECT_EQ(m->mainTexture()->height(), 2);

    // A missing picture still gives a material, only without a main texture. Callers have to test
    // mainTexture() and not the material to learn whether the picture was found.
    auto missing = Utils::GetMaterial("Textures/none");
    ASSERT_NE(missing, nullptr);
    EXPECT_EQ(missing->mainTexture(), nullptr);
    EXPECT_NE(Utils::GetMaterial("Textures/bg"), m) << "a new material on every call";
}

// The two counts differ when an item fills more than one entry. Item 7 has entries of 5 and 3:
// FindGoodsCountInPackage stops at the first and gives 5, GetItemAllNum adds them up to 8. Item 8
// has no entry and gives 0 for both.
TEST_F(Helpers, BagCountsFirstEntryAndSum) {
    using com::varn::data::cache::package::PackageManager;
    using com::varn::messages::BagResponse;
    // The bag manager is a singleton, so it is reset before the first check, which needs an empty
    // bag, and again at the end so that these entries don't reach other tests.
    PackageManager::resetInstance();
    EXPECT_EQ(Utils::FindGoodsCountInPackage(7), 0) << "no bag";
    EXPECT_EQ(Utils::GetItemAllNum(7), 0);

    auto entries = std::make_shared<std::vector<std::shared_ptr<BagResponse>>>();
    for (auto [item, nums] : {std::pair{7, 5}, {9, 1}, {7, 3}}) {
        auto b = std::make_shared<BagResponse>();
        b->setItemId(item);
        b->setNums(static_cast<std::int16_t>(nums));
        entries->push_back(b);
    }
    com::varn::messages::PlayerBagResponse bag;
    bag.setSize(20);
    bag.setPlayerBag(entries);
    PackageManager::instance().InitBagList(bag);

    struct Case {
        int item, first, all;
    };
    for (const Case& c : {Case{7, 5, 8}, Case{9, 1, 1}, Case{8, 0, 0}}) {
        EXPECT_EQ(Utils::FindGoodsCountInPackage(c.item), c.first) << c.item;
        EXPECT_EQ(Utils::GetItemAllNum(c.item), c.all) << c.item;
    }
    PackageManager::resetInstance();
}

// An order number is made of a 14-digit time stamp, the text of GetUserInfo, four random digits
// and the goods id, joined by hyphens. The user text itself is publisher, server, user and
// account, with publisher 0 as long as no SDK is hooked.
TEST_F(Helpers, OrderNumberCarriesTimeIdentityDigitsAndGoods) {
    using com::varn::data::cache::GameCache;
    GameCache::server_id = 12;
    GameCache::playerUserid = 3456;
    GameCache::accountId = 78;
    EXPECT_EQ(Utils::GetUserInfo(), "0-12-3456-78") << "no SDK hooked";
    FixtureSdk sdk(4015);
    EXPECT_EQ(Utils::GetUserInfo(), "4015-12-3456-78");

    // Seeding with the same number twice makes the digits predictable: the first draw after
    // seed(99) inside createTradeNo has to equal a direct GetRanStr(4) after seed(99). An extra
    // draw before it in createTradeNo would break the comparison.
    Utils::seed(99);
    const std::string no = Utils::createTradeNo(60001);
    Utils::seed(99);
    const std::string digits = Utils::GetRanStr(4);
    std::smatch m;
    ASSERT_TRUE(std::regex_match(no, m, std::regex(R"((\d{14})-4015-12-3456-78-(\d{4})-60001)"))) << no;
    EXPECT_EQ(m[2].str(), digits);
    const std::string stamp = m[1].str();
    // Characters 4 and 5 must lie in 1 to 12 and characters 8 and 9 must not exceed 23, which fits
    // a stamp that starts with the year and counts hours from 0 to 23. Only ranges are checked
    // because the time itself differs from run to run.
    EXPECT_GE(std::stoi(stamp.substr(4, 2)), 1);
    EXPECT_LE(std::stoi(stamp.substr(4, 2)), 12);
    EXPECT_LE(std::stoi(stamp.substr(8, 2)), 23);

    // These are static values that outlive the fixture, so they go back to zero for the tests that
    // follow.
    GameCache::server_id = 0;
    GameCache::playerUserid = 0;
    GameCache::accountId = 0;
}

TEST_F(Helpers, BoxesLabelsAndScreenshots) {
    platform::Node& plain = t.scene().createRoot("Plain");
    // Without a collider on the node there is nothing to enlarge and the result is null.
    EXPECT_EQ(Utils::EnlargeBox(plain, {2, 2, 1}), nullptr);

    platform::Node& boxed = t.scene().createRoot("Boxed");
    auto& box = boxed.addComponent<platform::ui::BoxCollider>();
    box.size = {10, 4, 0};
    // Each axis is multiplied by its own factor: 10 * 1.5 = 15, 4 * 0.5 = 2 and 0 * 3 = 0. The
    // collider is changed in place and returned, so a factor below 1 shrinks it.
    EXPECT_EQ(Utils::EnlargeBox(boxed, {1.5f, 0.5f, 3}), &box);
    EXPECT_EQ(box.size.x, 15.0f);
    EXPECT_EQ(box.size.y, 2.0f);
    EXPECT_EQ(box.size.z, 0.0f);

    auto& label = t.scene().createRoot("L").addComponent<platform::ui::Label>();
    label.text = "三国";
    label.node().setLocalScale({2, 2, 1});
    const auto printed = label.printedSizeUnits();
    // A printed width of zero would let the width comparison below pass without proving anything.
    // The helpers give the printed size times 1.25, so 40 units become 50.
    ASSERT_GT(printed.x, 0);
    EXPECT_NEAR(Utils::LabelWidth(label), printed.x * 1.25f, 1e-3f);
    EXPECT_NEAR(Utils::LabelHeight(label), printed.y * 1.25f, 1e-3f);

    const auto file = t.dataFolder() / "shot.png";
    EXPECT_FALSE(Utils::SaveScreenshot(file)) << "no renderer registered";
    // The result of the hook is passed on to the caller: this one accepts only the name shot.png,
    // so the same call with other.png reports failure.
    t.app().setScreenshotHook([](const std::filesystem::path& p) { return p.filename() == "shot.png"; });
    EXPECT_TRUE(Utils::SaveScreenshot(file));
    EXPECT_FALSE(Utils::SaveScreenshot(t.dataFolder() / "other.png"));
}

// The project path is the engine data folder cut at its last slash. A trailing slash is therefore
// all that is cut from "/opt/tkclient/Data/", and a path without a slash comes back whole.
TEST(TavRuntimeUtils, ProjectPathAndTextureLists) {
    struct Case {
        const char* engineData;
        const char* project;
    };
    const Case cases[] = {
        {"/opt/tkclient/Data", "/opt/tkclient"},
        {"/opt/tkclient/Data/", "/opt/tkclient/Data"},
        {"Data", "Data"},
    };
    for (const auto& c : cases) {
        // The data folder is set while the app is built, so each row needs its own app. The hook
        // is cleared before the loop body ends, because t is destroyed there.
        TestApp t([&](platform::AppSettings& s) { s.engineDataFolder = c.engineData; });
        com::oru::core::ClientApp::app.install(&t.app());
        EXPECT_EQ(TavRuntimeUtils::getProjectPath(), c.project) << c.engineData;
        com::oru::core::ClientApp::app.reset();
    }
    EXPECT_EQ(TavRuntimeUtils::getProjectPath(), "") << "no client app";

    // A null list gives no value at all, while a real list gives a result of the same length.
    // Entries that aren't textures, and null entries, become null instead of being dropped, so the
    // indices still match the input.
    EXPECT_FALSE(TavRuntimeUtils::Objs2Textures(nullptr).has_value());
    auto tex = std::make_shared<const platform::res::TextureAsset>("a", std::vector<std::uint8_t>{1});
    auto text = std::make_shared<const platform::res::TextAsset>("b", std::vector<std::uint8_t>{2});
    std::vector<std::shared_ptr<const platform::res::Asset>> objs{tex, text, nullptr};
    auto out = TavRuntimeUtils::Objs2Textures(&objs);
    ASSERT_TRUE(out.has_value());
    ASSERT_EQ(out->size(), 3u);
    EXPECT_EQ((*out)[0], tex);
    EXPECT_EQ((*out)[1], nullptr);
    EXPECT_EQ((*out)[2], nullptr);
}

class PublisherLookups : public DataFixture {
protected:
    // The dictionary is a singleton, so it is reset on both sides of a test; otherwise the rows
    // loaded by one test would answer the lookups of the next.
    void SetUp() override {
        DataFixture::SetUp();
        com::oru::data::ConstDict::Instance().reset();
        versions.add({"ConstStringDict", "Configure/thrift/ConstStringDict.bytes", "Configure/thrift/ConstStringDict"});
    }
    void TearDown() override {
        com::oru::data::ConstDict::Instance().reset();
        DataFixture::TearDown();
    }
    // Dictionaries are passed as pairs of dictionary id and entries, and the entries as pairs of
    // publisher number and value. With integers in first place, nlohmann builds arrays of pairs
    // and not objects.
    void writeDicts(const nlohmann::json& strDicts, const nlohmann::json& intDicts) {
        writeBuiltin("Configure/thrift/ConstStringDict.bytes",
                     encodeJson("com.oru.data.ConstStringDict",
                                {{"version", "t"}, {"strDDicts", strDicts}, {"i32DDicts", intDicts}}));
    }
};

// A lookup tries the publisher itself, then the number rounded down to a full thousand, then 0.
// 4015 is found directly, 4016 falls back to 4000, and 5001 finds neither 5001 nor 5000 and ends
// at 0.
TEST_F(PublisherLookups, ExactThenThousandThenZero) {
    writeDicts({{500001, {{4015, "v-exact"}, {4000, "v-thousand"}, {0, "v-any"}}}},
               {{500002, {{4015, 6}, {4000, 30}, {0, 10}}}});
    struct Case {
        int publisher;
        const char* version;
        int minPay;
    };
    for (const Case& c : {Case{4015, "v-exact", 6}, Case{4016, "v-thousand", 30}, Case{5001, "v-any", 10}}) {
        EXPECT_EQ(Utils::GetSoftwareVersion(c.publisher).value_or("none"), c.version) << c.publisher;
        EXPECT_EQ(Utils::GetMinPayMoney(c.publisher), c.minPay) << c.publisher;
    }
}

// When the whole fallback chain fails, the two lookups differ: the version has no value, whereas
// the smallest payment is 1 and not 0.
TEST_F(PublisherLookups, MissingEntriesGiveNoneAndOne) {
    writeDicts({{500001, {{4015, "v-exact"}}}}, nlohmann::json::array());
    EXPECT_FALSE(Utils::GetSoftwareVersion(1001).has_value());
    EXPECT_EQ(Utils::GetSoftwareVersion(4015).value_or("none"), "v-exact");
    EXPECT_EQ(Utils::GetMinPayMoney(4015), 1) << "no dictionary 500002";
}

class Preload : public FrameworkTest {};

TEST_F(Preload, RulesAndReviewRequestSettings) {
    // The queue is shared by all tests in the process. It gets known values before the first
    // PrepareData and is put back at the end.
    auto& queue = com::varn::io::QueueCache::instance();
    queue.setSessionId(0);
    queue.setAddRandData(false);
    com::oru::manager::KWConfigures::Instance().reset();
    com::oru::manager::VersionStoreConfigs configs;
    // The source points at the local configs, so it has to be reset before this test returns.
    com::oru::manager::KWConfigures::source.install(&configs);
    SceneManager* sm = wake(0);
    ASSERT_NE(sm, nullptr);

    auto& configures = com::oru::manager::KWConfigures::Instance();
    sm->PrepareData();
    EXPECT_TRUE(configures.IsRegistered<com::oru::data::RuleConfig>()) << "from the built-in data";
    EXPECT_EQ(queue.SessionId(), 0) << "outside review mode the session id stays";
    EXPECT_FALSE(queue.AddRandData());

    // With this mode on, the same PrepareData call takes the session id from the SDK's publisher
    // number and switches the random data on.
    com::varn::data::cache::GameCache::IsIOSChkMode = true;
    FixtureSdk sdk(4321);
    sm->PrepareData();
    EXPECT_EQ(queue.SessionId(), 4321);
    EXPECT_TRUE(queue.AddRandData());

    queue.setSessionId(0);
    queue.setAddRandData(false);
    com::oru::manager::KWConfigures::Instance().reset();
    com::oru::manager::KWConfigures::source.reset();
}

}  // namespace
}  // namespace tk::test
