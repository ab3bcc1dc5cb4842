/*
 * Pins down the results of the utility classes: texts, byte packing, colours, loggers, node
 * helpers, portrait atlases and sliding rows. Pure functions run through tables of inputs and
 * expected values; those that need files or nodes work on a TestApp. Where the utilities find the
 * app through ClientApp::app, the test installs it first and resets it before the TestApp goes out
 * of scope. The colour table, portrait caches and log switches are static, so tests clear or
 * restore them.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "framework/Color_.h"
#include "framework/Logger.h"
#include "framework/MyTool.h"
#include "framework/Utils.h"
#include "platform/core/Log.h"
#include "startup/ClientApp.h"
#include "support/TestApp.h"

namespace tk::test {
namespace {

using namespace com::varn::manager;

TEST(Utils, DurationTexts) {
    // The variants share one signature, so a function pointer lets a single table cover them. The
    // unit differs, however: GetDurationTimeString2 takes seconds (3660 is 1 hour 1 minute),
    // GetDurationTimeString5 takes minutes (61 gives the same text).
    struct Case {
        std::string (*fn)(int);
        int value;
        const char* text;
    };
    // The rows sit on both sides of each change of format. 35999 is 9 h 59 min 59 s.
    // GetDurationTimeString4 changes to days at 2 × 86400 = 172800, GetDurationTimeString6 already
    // at 86400. GetDurationTimeString2 drops seconds, so 59 leaves an empty text.
    const Case cases[] = {
        {Utils::GetDurationTimeString, 0, "00:00:00"},
        {Utils::GetDurationTimeString, 35999, "09:59:59"},
        {Utils::GetDurationTimeString, 36000, "10:00:00"},
        {Utils::GetDurationTimeString, 360000, "100:00:00"},
        {Utils::GetDurationTimeString4, 172799, "47:59:59"},
        {Utils::GetDurationTimeString4, 172800, "2天"},
        {Utils::GetDurationTimeString4, 259200, "3天"},
        {Utils::GetDurationTimeString6, 86399, "23:59:59"},
        {Utils::GetDurationTimeString6, 86400, "1天"},
        {Utils::GetDurationTimeString6, 172800, "2天"},
        {Utils::GetDurationTimeString2, 59, ""},
        {Utils::GetDurationTimeString2, 60, "1分钟"},
        {Utils::GetDurationTimeString2, 3600, "1小时"},
        {Utils::GetDurationTimeString2, 3660, "1小时1分钟"},
        {Utils::GetDurationTimeString5, 0, ""},
        {Utils::GetDurationTimeString5, 61, "1小时1分钟"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.fn(c.value), c.text) << c.value;
}

TEST(Utils, NumberTexts) {
    struct Case {
        std::int64_t value;
        int minVal;
        const char* text;
    };
    // Units start above their round number, not at it: 10000 stays in digits and 10001 becomes 1万.
    // The division cuts off, so 19999 is also 1万. A higher minVal keeps 500000 in digits, and the
    // last value does not fit in 32 bits.
    const Case cases[] = {
        {10000, 9999, "10000"},      {10001, 9999, "1万"},       {19999, 9999, "1万"},
        {100000000, 9999, "10000万"}, {100000001, 9999, "1亿"},   {500000, 999999, "500000"},
        {5000000000LL, 9999, "50亿"},
    };
    for (const auto& c : cases) EXPECT_EQ(Utils::GetValString(c.value, c.minVal), c.text) << c.value;

    EXPECT_EQ(Utils::dataConversion(7, 3), "007");
    // The second argument is a least width: 7 is padded to three digits, while 1234 is not cut to
    // two.
    EXPECT_EQ(Utils::dataConversion(1234, 2), "1234");
    // The argument counts milliseconds since 1970 and the text is in UTC+8, so zero reads 8
    // o'clock. Hours and minutes have no leading zero.
    EXPECT_EQ(Utils::GetDataByLong(0), "1月1日 8:0");
    EXPECT_EQ(Utils::GetDataByLong(1709600820000LL), "3月5日 9:7") << "2024-03-05 01:07 UTC";
    // Channels are cut, not rounded: 0.5 × 255 = 127.5 gives 7f, and 0.05 × 255 = 12.75 gives 0c.
    // Alpha is left out of the text.
    EXPECT_EQ(Utils::ColorToStringBy16({1, 0.5f, 0, 1}), "ff7f00");
    EXPECT_EQ(Utils::ColorToStringBy16({0.05f, 1, 0, 0}), "0cff00");
    // Tags and later lines go before the length is measured. What remains is abc, three characters
    // against a limit of two, so it is cut and gets the dots.
    EXPECT_EQ(Utils::GetShortString("[ff0000]abc[-]\nsecond", 2), "ab...");
    // The limit counts characters, not bytes: the three left here take nine bytes in UTF-8 and
    // still fit within five.
    EXPECT_EQ(Utils::GetShortString("[ff00ff]三国[-]志", 5), "三国志");
    // The short message list's preview: eleven characters, tags of hexadecimal pairs only.
    const std::pair<const char*, const char*> previews[] = {
        {"第一行\n第二行", "第一行"},
        {"一二三四五六七八九十壹", "一二三四五六七八九十壹"},
        {"一二三四五六七八九十壹贰", "一二三四五六七八九十壹..."},
        {"[ff00]a[zz]b[]c", "a[zz]b[]c"},
        {"[abc]x", "[abc]x"},
        {"", ""},
    };
    // [ff00] is two hexadecimal pairs and is removed; [zz], the empty brackets and the three
    // digits of [abc] do not qualify and stay. Eleven characters pass whole, and a twelfth is
    // replaced by the dots.
    for (const auto& [content, preview] : previews) EXPECT_EQ(Utils::GetShortString(content, 11), preview) << content;
    EXPECT_EQ(Utils::replace("a-b-a", "a", "xy"), "xy-b-xy");
    // Keys and values are paired by index, so {0} takes the first value and {1} the second.
    const std::string keys[] = {"{0}", "{1}"}, datas[] = {"1", "2"};
    EXPECT_EQ(Utils::replace("{0}/{1}", keys, datas), "1/2");
}

TEST(Utils, BytesLevelsAndBlocks) {
    EXPECT_EQ(Utils::GetIntData(0x12, 0x34, 0x56, 0x78), 0x12345678);
    EXPECT_EQ(Utils::int2Byte(0x01020304), (std::array<std::uint8_t, 4>{1, 2, 3, 4}));
    // The value 0x104 counts by its low byte, 4, which makes the result 0x01020304. A list of
    // three elements cannot fill an int and gives 0, like a null pointer.
    std::vector<int> four{1, 2, 3, 0x104}, three{1, 2, 3};
    EXPECT_EQ(Utils::byte2Int(&four), 0x01020304);
    EXPECT_EQ(Utils::byte2Int(&three), 0);
    EXPECT_EQ(Utils::byte2Int(nullptr), 0);
    // Level 10 still belongs to icon 1 and level 11 is the first with icon 2.
    for (auto [lv, icon] : {std::pair{0, 0}, {10, 1}, {11, 2}}) EXPECT_EQ(Utils::GetProductionIconByLv(lv), icon) << lv;
    // The limits fall differently at the two ends of the scale: 30 already opens block 4, but
    // 60000 and 100000 still belong to the lower block, and one more point moves on.
    for (auto [hp, blocks] : {std::pair{29, 3}, {30, 4}, {60000, 13}, {60001, 14}, {100000, 14}, {100001, 15}})
        EXPECT_EQ(Utils::GetSliderHpBlockSize(hp), blocks) << hp;
}

TEST(Utils, RandomNumbersStayInRange) {
    // A fixed seed makes the 200 draws the same on each run, so a failure can be repeated.
    Utils::seed(7);
    for (int i = 0; i < 200; ++i) {
        // Both ends belong to the range, so 3, 4 and 5 are allowed.
        int v = Utils::GetRand(3, 5);
        EXPECT_GE(v, 3);
        EXPECT_LE(v, 5);
    }
    // From 5 to 4 there are 4 - 5 + 1 = 0 values to choose from.
    EXPECT_EQ(Utils::GetRand(5, 4), 5) << "an empty range gives min instead of dividing by zero";
    std::string digits = Utils::GetRanStr(4);
    EXPECT_EQ(digits.size(), 4u);
    EXPECT_EQ(digits.find_first_not_of("0123456789"), std::string::npos);
}

TEST(Utils, ObjectsAndCopies) {
    TestApp t;
    com::oru::core::ClientApp::app.install(&t.app());
    // Layer and scale both differ from the defaults, so the checks can tell what getInst keeps and
    // what it resets: the layer survives, the scale of 2 comes back as 1.
    t.writeAsset("templates/test/Copy.json", R"({"name": "Copy", "layer": "Dialog", "scale": [2, 2, 2]})");
    platform::Node& plain = t.scene().createRoot("Plain");
    platform::Node* copy = Utils::getInst(Utils::LoadResource("test/Copy"), &plain);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->layer(), platform::Layers::nameToLayer("Dialog")) << "a Default parent passes no layer on";
    EXPECT_EQ(copy->localScale().x, 1.0f);
    EXPECT_EQ(Utils::getInst(nullptr, &plain), nullptr);

    // A null node must be ignored; the call passes if it returns.
    Utils::SetActive(nullptr, false);
    Utils::SetActive(copy, false);
    EXPECT_FALSE(copy->activeSelf());
    // The mask has one bit set, at the layer's index. An unknown name has no index to shift by and
    // gives an empty mask.
    EXPECT_EQ(Utils::GetLayerMask("Dialog"), 1 << platform::Layers::nameToLayer("Dialog"));
    EXPECT_EQ(Utils::GetLayerMask("NoSuchLayer"), 0);
    com::oru::core::ClientApp::app.reset();
}

TEST(Utils, AnimationsResourcesUnderAFolderAndNameOrder) {
    TestApp t;
    com::oru::core::ClientApp::app.install(&t.app());
    platform::Node& parent = t.scene().createRoot("Parent");
    platform::Node& child = parent.createChild("Child");
    auto& clip = child.addComponent<platform::world::Animation>();
    // Switched off on purpose: GetAnimation has the side effect of activating the node it is
    // given, which the check on activeSelf() below relies on.
    parent.setActive(false);
    EXPECT_EQ(Utils::GetAnimation(parent), &clip) << "the parent is activated and its child's animation found";
    EXPECT_TRUE(parent.activeSelf());
    platform::Node& bare = t.scene().createRoot("Bare");
    EXPECT_EQ(Utils::GetAnimation(bare), nullptr);

    // B is written before A, so the order of creation cannot pass for the order by path.
    t.writeAsset("templates/test/all/B.json", R"({"name": "B"})");
    t.writeAsset("templates/test/all/A.json", R"({"name": "A"})");
    t.writeAsset("templates/test/other/C.json", R"({"name": "C"})");
    const auto all = Utils::LoadAllResources("test/all", platform::res::AssetType::Template);
    ASSERT_EQ(all.size(), 2u);
    std::vector<std::string> paths;
    for (const auto& asset : all) paths.push_back(asset->path());
    // An asset's path is lower case, relative to the templates folder and without its extension:
    // templates/test/all/A.json becomes test/all/a.
    EXPECT_EQ(paths, (std::vector<std::string>{"test/all/a", "test/all/b"})) << "path order, the other folder left out";

    // The comparison takes nodes rather than strings, so each call creates two roots that carry
    // the names.
    const auto order = [&t](const char* a, const char* b) {
        return Utils::SortByNameTrans(t.scene().createRoot(a), t.scene().createRoot(b));
    };
    // Digits compare as characters, not as a number: after the equal letters, 2 is greater than 1,
    // so slot2 sorts behind Slot10.
    EXPECT_EQ(order("slot2", "Slot10"), 1) << "letters compare without case";
    EXPECT_EQ(order("apple", "Banana"), -1);
    EXPECT_EQ(order("a", "A"), -1) << "names equal but for case: lower case first";
    EXPECT_EQ(order("Item", "Item"), 0);
    // With case set aside, A is the beginning of ab, and the shorter name comes first.
    EXPECT_EQ(order("A", "ab"), -1);
    com::oru::core::ClientApp::app.reset();
}

TEST(Color_, ChannelsPackedValuesAndStates) {
    EXPECT_EQ(Color_::GetColor(255, 0, 0), (platform::Color{1, 0, 0, 1}));
    // The packed form holds red, green and blue from the high byte down, here 255, 128 and 0. It
    // has no alpha byte, so alpha comes out as 1.
    auto c = Color_::GetColor(0xFF8000);
    EXPECT_FLOAT_EQ(c.g, 128.0f / 255.0f);
    EXPECT_EQ(c.a, 1.0f);
    EXPECT_EQ(Color_::GetCdColor(-1), (platform::Color{1, 0, 0, 1}));
    EXPECT_EQ(Color_::GetCdColor(2), (platform::Color{1, 0, 0, 1}));
    EXPECT_EQ(Color_::GetCdColor(1), (platform::Color{0, 0.82f, 1, 1}));
    EXPECT_EQ(Color_::GetServerState(2), (platform::Color{1, 1, 0.3f, 1}));
}

TEST(Color_, TraitTable) {
    TestApp t;
    com::oru::core::ClientApp::app.install(&t.app());
    // The table is static and loaded on demand, so without a reset, rows read by an earlier caller
    // would answer instead of the file written below.
    Color_::reset();
    // Row 3 gives green as text and has no alpha; row 4 has an alpha of 0. Both forms have to
    // load.
    t.writeAsset("json/trait-color-mapping.json", R"({"resource": [
        {"id": 3, "red": 255, "green": "128", "blue": 0},
        {"id": 4, "red": 0, "green": 0, "blue": 255, "alpha": 0}]})");
    // The bytes are alpha, red, green, blue from the top. The missing alpha counts as 255: FF, FF,
    // 80, 00.
    EXPECT_EQ(static_cast<std::uint32_t>(Color_::GetTraitColorValue(3)), 0xFFFF8000u);
    EXPECT_EQ(Color_::GetTraitColorStringValue(3), "ff8000");
    // The text is the value in hexadecimal without its first two digits, the alpha: ffff8000
    // becomes ff8000. Row 4 is 0x000000FF, whose text is just ff, and nothing may be cut from
    // that.
    EXPECT_EQ(Color_::GetTraitColorStringValue(4), "ff") << "short texts are returned as they are";
    EXPECT_TRUE(Color_::isLoaed());

    Color_::reset();
    t.writeAsset("json/trait-color-mapping.json", R"({"resource": [{"id": 3, "red": 1, "green": 1, "blue": 1},
        {"id": 3, "red": 2, "green": 2, "blue": 2}]})");
    // Called for its side effect, the load of the new file; what it returns does not matter here.
    Color_::GetTraitColor(3);
    EXPECT_FALSE(Color_::isLoaed()) << "a repeated id fails the load";
    Color_::reset();
    com::oru::core::ClientApp::app.reset();
}

TEST(MyTool, ShortTextsPositionsAndRatios) {
    EXPECT_EQ(MyTool::GetShortString("[ff0000]first[-]\nsecond", 100), "first");
    // The limit tells when to shorten, not how many letters remain: ten letters exceed 8, and four
    // are kept before the dots. Utils::GetShortString differs, since its limit of 2 keeps two
    // letters.
    EXPECT_EQ(MyTool::GetShortString("abcdefghij", 8), "abcd...");
    EXPECT_EQ(MyTool::GetShortString("abc", 8), "abc");
    // The third argument is the expected quotient of the first two: 1 / 2 matches 0.5. Zero by
    // zero has no quotient and must give false.
    EXPECT_TRUE(MyTool::Approximately(1, 2, 0.5f));
    EXPECT_FALSE(MyTool::Approximately(0, 0, 1));
    TestApp t;
    platform::Node& n = t.scene().createRoot("N");
    n.setLocalPosition({1, 2, 3});
    // The amount is added to the present height, 2 + 10 = 12, and x and z stay as they were.
    Extensions::AddLocalPositionY(n, 10);
    EXPECT_EQ(n.localPosition(), (platform::Vec3{1, 12, 3}));
}

// The calls run in sequence and the collected lines are compared at the end as one list, so a
// message that should have been dropped shows up as an extra entry.
TEST(Loggers, LevelsAndSwitches) {
    std::vector<std::pair<platform::LogLevel, std::string>> lines;
    int sink = platform::Log::addSink([&](platform::LogLevel l, std::string_view s) { lines.emplace_back(l, s); });
    KWLogger::LogWarning("w");
    KWLogger::Log("d");
    KWLogger::LogError("e");
    // Two arguments for three places: a place without an argument stays in the text as it is.
    KWLogger::LogErrorFormat("{0}-{1}-{2}", {"a", "b"});
    KWLogger::LogException("x");
    // None silences exceptions too. The level is static, so it is set back to Error before the
    // test goes on.
    KWLogger::setLogLevel(KWLogger::Level::None);
    KWLogger::LogException("none");
    KWLogger::setLogLevel(KWLogger::Level::Error);
    Logger::switchOff();
    Logger::Warning("quiet");
    Logger::switchOn();
    // The sink writes into a local vector by reference, so it has to go before that vector does.
    platform::Log::removeSink(sink);
    std::vector<std::string> texts;
    for (auto& [l, s] : lines) texts.push_back(s);
    EXPECT_EQ(texts, (std::vector<std::string>{"e", "a-b-{2}", "x"}));
}

TEST(Loggers, FileLoggerWritesOnlyWhenSwitchedOn) {
    TestApp t;
    com::oru::core::ClientApp::app.install(&t.app());
    FileLogger::Clear();
    // With _Debug off, the message is not stored at all, and ToFile has nothing to write and
    // returns false.
    FileLogger::Add("dropped");
    EXPECT_FALSE(FileLogger::ToFile());
    EXPECT_TRUE(FileLogger::messages().empty());
    FileLogger::_Debug = true;
    FileLogger::Add("create role obj 1 cost time 2 ms");
    EXPECT_TRUE(FileLogger::ToFile());
    FileLogger::_Debug = false;
    // Writing hands the messages over to the file and empties the list.
    EXPECT_TRUE(FileLogger::messages().empty());
    int files = 0;
    // The iterator throws if the folder is missing, so this also shows that ToFile creates it. The
    // single file proves that the refused call above left none behind.
    for (auto& e : std::filesystem::directory_iterator(t.dataFolder() / "Configure" / "thrift")) {
        ++files;
        EXPECT_TRUE(e.path().filename().string().starts_with("log"));
    }
    EXPECT_EQ(files, 1);
    com::oru::core::ClientApp::app.reset();
}

TEST(Loggers, DevelopmentLogStartsWithItsHeaderAndAppendsEachMessage) {
    TestApp t;
    com::oru::core::ClientApp::app.install(&t.app());
    ASSERT_TRUE(Logger::WriteLog("first"));
    ASSERT_TRUE(Logger::WriteLog("second"));
    const auto text = t.app().files().readText(Logger::kWriteLogFile);
    ASSERT_TRUE(text.has_value());
    // Each message is followed by a line of 42 dashes, which the two searches below include to
    // prove that the messages stand whole and apart.
    const std::string rule(42, '-');
    EXPECT_TRUE(text->starts_with("日志开启:\nfirst\n" + rule + "\n")) << *text;
    const auto second = text->find("second\n" + rule + "\n");
    ASSERT_NE(second, std::string::npos) << *text;
    EXPECT_EQ(text->back(), '\n');
    // The search starts at 1 to pass over the header at position 0, so a hit would be a second
    // header.
    EXPECT_EQ(text->find("日志开启", 1), std::string::npos) << "the header is written once";
    com::oru::core::ClientApp::app.reset();
    EXPECT_FALSE(Logger::WriteLog("no data folder")) << "a log that cannot be written says so";
}

}  // namespace
}  // namespace tk::test

#include "platform/render/Atlas.h"
#include "platform/render/Image.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Sprite.h"

namespace tk::test {
namespace {

// Three ways to give a sprite its portrait, told apart by who keeps the atlas alive:
// ChangeGeneralSpriteIcon shares one atlas by name, ChangeGeneralSpriteIcon3 makes one for the
// sprite alone, and ChangeGeneralSpriteIconOld counts uses that DelGeneralSpriteIcon gives back.
TEST(Utils, PortraitAtlasesAreSharedOrGoWithTheirUser) {
    TestApp t;
    com::oru::core::ClientApp::app.install(&t.app());
    Utils::resetPortraits();
    platform::render::Image image(2, 2, {255, 0, 0, 255});
    std::filesystem::create_directories(t.assetFolder() / "Look");
    ASSERT_TRUE(platform::render::savePng((t.assetFolder() / "Look" / "liubei.png").string(), image));
    // The picture was saved straight to disk, so the resources are scanned again before a portrait
    // is looked up by name.
    t.resources().rescan();

    auto& a = t.scene().createRoot("A").addComponent<platform::ui::Sprite>();
    auto& b = t.scene().createRoot("B").addComponent<platform::ui::Sprite>();
    EXPECT_FALSE(Utils::ChangeGeneralSpriteIcon(a, ""));
    ASSERT_TRUE(Utils::ChangeGeneralSpriteIcon(a, "liubei"));
    ASSERT_TRUE(Utils::ChangeGeneralSpriteIcon(b, "liubei"));
    EXPECT_EQ(a.atlasObject(), b.atlasObject()) << "one atlas per portrait";
    EXPECT_EQ(Utils::sharedPortraitCount(), 1u);

    // A weak pointer watches the atlas without keeping it alive; a shared one would make the check
    // on expiry fail.
    std::weak_ptr<platform::render::Atlas> fresh;
    {
        auto& c = t.scene().createRoot("C").addComponent<platform::ui::Sprite>();
        ASSERT_TRUE(Utils::ChangeGeneralSpriteIcon3(c, "liubei"));
        fresh = c.atlasObject();
        EXPECT_NE(c.atlasObject(), a.atlasObject());
        EXPECT_FALSE(Utils::ChangeGeneralSpriteIcon3(c, "nobody")) << "missing texture";
        c.node().destroy();
    }
    // The node, and with it the sprite's hold on the atlas, goes during the step, not at the call
    // to destroy().
    t.step();
    EXPECT_TRUE(fresh.expired()) << "the fresh atlas goes with its sprite";
    EXPECT_EQ(Utils::sharedPortraitCount(), 1u) << "and is never parked in a cache";

    auto& d = t.scene().createRoot("D").addComponent<platform::ui::Sprite>();
    auto& e = t.scene().createRoot("E").addComponent<platform::ui::Sprite>();
    ASSERT_TRUE(Utils::ChangeGeneralSpriteIconOld(d, "liubei"));
    ASSERT_TRUE(Utils::ChangeGeneralSpriteIconOld(e, "liubei"));
    // The second call for the same sprite must not count: three calls, two sprites, two uses.
    ASSERT_TRUE(Utils::ChangeGeneralSpriteIconOld(e, "liubei"));
    EXPECT_EQ(Utils::portraitUses("liubei"), 2) << "a sprite that already shows an atlas adds no use";
    std::weak_ptr<platform::render::Atlas> counted = d.atlasObject();
    const std::string name = "liubei";
    // Two releases balance the two uses. The null call after them must leave the count at 0.
    Utils::DelGeneralSpriteIcon(&name);
    Utils::DelGeneralSpriteIcon(&name);
    Utils::DelGeneralSpriteIcon(nullptr);
    EXPECT_EQ(Utils::portraitUses("liubei"), 0);
    // The sprites hold the atlas as well, so it expires after both the counted uses and the two
    // nodes are gone.
    d.node().destroy();
    e.node().destroy();
    t.step();
    EXPECT_TRUE(counted.expired());
    Utils::resetPortraits();
    com::oru::core::ClientApp::app.reset();
}

}  // namespace
}  // namespace tk::test

namespace tk::test {
namespace {

TEST(Utils, ListRowsSlideInOneAfterAnother) {
    TestApp t;
    platform::Node& root = t.scene().createRoot("List");
    platform::Node& a = root.createChild("A");
    platform::Node& skipped = root.createChild("Skipped");
    platform::Node& b = root.createChild("B");
    // The positions set here are where the rows must end; the tween starts them elsewhere and
    // brings them back.
    a.setLocalPosition({0, 10, 0});
    b.setLocalPosition({0, 20, 0});
    skipped.setActive(false);
    // The rows start at x = -500, take 0.5 s each, and each active row starts 0.2 s after the one
    // before.
    Utils::TweenInScreen(&root, true, -500, 0.5f, 0.2f);
    // The row is moved to its start at once, before a frame runs, and keeps its own height.
    EXPECT_EQ(a.localPosition(), (platform::Vec3{-500, 10, 0}));
    EXPECT_EQ(skipped.getComponent<platform::tween::TweenPosition>(), nullptr);
    EXPECT_FLOAT_EQ(b.getComponent<platform::tween::TweenPosition>()->delay, 0.2f) << "inactive rows do not add delay";
    // Row B starts at 0.2 s and ends at 0.7 s, so after one second both rows are home.
    t.advance(1.0);
    EXPECT_EQ(a.localPosition(), (platform::Vec3{0, 10, 0}));
    EXPECT_EQ(b.localPosition(), (platform::Vec3{0, 20, 0}));
    Utils::TweenInScreen(nullptr, true, 0, 1, 0);
}

}  // namespace
}  // namespace tk::test
