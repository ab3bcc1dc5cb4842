/*
 * A set of static helpers for UI and game code: making instances from templates, formatting times
 * and numbers, packing bytes, swapping portraits and grey art, tweening items in, and random
 * numbers. Portraits use two process-wide caches: one keeps its atlases until resetPortraits, the
 * other counts uses and drops an atlas when DelGeneralSpriteIcon brings its count to zero. The
 * resource loaders go through clientApp() and give an empty result without an app. The caches and
 * the random generator are plain static objects without locks, so they need to be used from one
 * thread.
 */
#include "framework/Utils.h"

#include <chrono>
#include <map>
#include <cmath>
#include <ctime>
#include <regex>

#include "data/cache/CacheHooks.h"
#include "data/cache/GameCache.h"
#include "data/cache/PackageManager.h"
#include "data/tables/ConstDict.h"
#include "net/SocketClient.h"
#include "platform/core/App.h"
#include "platform/core/Log.h"
#include "platform/render/Atlas.h"
#include "platform/render/Image.h"
#include "platform/render/Material.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/BoxCollider.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "protocol/items/Bag.h"
#include "platform/core/Layers.h"
#include "platform/core/Scene.h"
#include "platform/res/Templates.h"
#include "startup/ClientApp.h"

namespace com::varn::manager {
namespace {

// Prefers the app that owns the node's scene, so instances are made where their parent lives; the
// client app is the fallback for no node or a scene without an app.
platform::App* appFor(platform::Node* node) {
    if (node && node->scene().app()) return node->scene().app();
    return com::oru::core::clientApp();
}

std::string two(int v) {
    std::string s = std::to_string(v);
    // Pads 0 to 9 only: 7 gives "07" and 12 stays "12".
    return v >= 0 && v < 10 ? "0" + s : s;
}

std::tm localNow() {
    std::time_t t = std::time(nullptr);
    std::tm out{};
    // The reentrant form fills the caller's own struct instead of a buffer shared by the whole
    // process.
    localtime_r(&t, &out);
    return out;
}

// Days since 1970-01-01 to a civil date.
void civilFromDays(std::int64_t z, std::int64_t& y, unsigned& m, unsigned& d) {
    // Moves day zero from 1970-01-01 back to 0000-03-01. With years counted from March, the leap
    // day is the last day of a year and the month arithmetic needs no special case for it.
    z += 719468;
    // An era is 400 years, or 146097 days. The subtraction makes the division round down for
    // negative z, which keeps doe within 0 to 146096.
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // Leap days are taken out before dividing by 365; otherwise the last days of a year would
    // spill over into the next one. The result is 0 to 399.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    y = static_cast<std::int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // Months run from March as 0 to February as 11. For 1970-01-01 doy is 306, so mp is 1532 / 153
    // = 10, the day is 306 - 306 + 1 = 1 and the month is 10 - 9 = 1.
    const unsigned mp = (5 * doy + 2) / 153;
    d = doy - (153 * mp + 2) / 5 + 1;
    m = mp < 10 ? mp + 3 : mp - 9;
    // January and February belong to the counted year that began the March before, so 1969 becomes
    // 1970 for the first of January.
    if (m <= 2) ++y;
}

constexpr const char* kPortraitShader = "Unlit/Transparent Colored ETCHalf";

// Atlases made by ChangeGeneralSpriteIcon, by icon name. Nothing but resetPortraits removes an
// entry.
std::map<std::string, std::shared_ptr<platform::render::Atlas>>& generalIconAtlasDict() {
    static std::map<std::string, std::shared_ptr<platform::render::Atlas>> dict;
    return dict;
}
// Atlases made by ChangeGeneralSpriteIconOld, whose uses are counted under the same icon name in
// generalIconNums.
std::map<std::string, std::shared_ptr<platform::render::Atlas>>& generalIcons() {
    static std::map<std::string, std::shared_ptr<platform::render::Atlas>> dict;
    return dict;
}
std::map<std::string, int>& generalIconNums() {
    static std::map<std::string, int> counts;
    return counts;
}

// The portrait picture, or none when the texture is missing or unreadable.
std::shared_ptr<const platform::render::Image> portraitImage(const std::string& iconName) {
    auto tex = Utils::LoadTextureAsResource("Look/" + iconName);
    if (!tex) return nullptr;
    auto image = std::make_shared<platform::render::Image>();
    if (!platform::render::loadPngFromMemory(tex->bytes().data(), tex->bytes().size(), *image)) return nullptr;
    return image;
}

std::shared_ptr<platform::render::Atlas> portraitAtlas(const std::string& iconName,
                                                       std::shared_ptr<const platform::render::Image> image) {
    // A default image takes the place of a missing picture, so the caller still gets an atlas with
    // an entry of the expected name.
    if (!image) image = std::make_shared<platform::render::Image>();
    auto atlas = std::make_shared<platform::render::Atlas>("general" + iconName, image);
    // The single sprite covers the whole picture and bears the icon's name, which show() then
    // selects.
    atlas->addSprite(platform::render::SpriteData{iconName, 0, 0, image->width(), image->height()});
    atlas->setShader(kPortraitShader);
    return atlas;
}

void show(platform::ui::Sprite& sprite, const std::shared_ptr<platform::render::Atlas>& atlas, const std::string& iconName) {
    sprite.setAtlas(atlas);
    sprite.setSpriteName(iconName);
}

// The UI shaders by name; they give materials their shader and the grey
// operations their twins.
const platform::render::ShaderRegistry& shaders() {
    // One registry for the life of the process, so the shader pointers that lookups hand out stay
    // valid.
    static const platform::render::ShaderRegistry registry;
    return registry;
}

// The grey or colour twin of a known colour UI shader; any other name stays.
std::string shaderTwin(const std::string& name, bool isGray) {
    const platform::render::Shader* shader = shaders().find(name);
    if (!shader) return name;
    const platform::render::Shader* twin = isGray ? shaders().grayTwin(shader) : shaders().colorTwin(shader);
    return twin ? twin->name : name;
}

// The first entry of publisherId, its thousand, then 0.
template <class Map>
auto publisherEntry(const Map& dict, int publisherId) -> decltype(dict->find(0)) {
    if (!dict) return nullptr;
    // Publisher 12345 tries 12345, then 12000, then 0. The result is a pointer from the
    // dictionary's own lookup, so callers keep the dictionary until they have copied the value.
    for (int key : {publisherId, publisherId / 1000 * 1000, 0})
        if (auto* v = dict->find(key)) return v;
    return nullptr;
}

// Rounds towards minus infinity where the built-in division rounds towards zero: -1 by 86400000
// gives -1, not 0.
std::int64_t floorDiv(std::int64_t a, std::int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

}  // namespace

void Utils::SetActive(platform::Node* o, bool state) {
    // Accepts null, and leaves a node alone that already has the wanted state.
    if (o && o->activeSelf() != state) o->setActive(state);
}

platform::Node* Utils::getInst(const TemplatePtr& tmpl, platform::Node* parentObj) {
    // The parent's own local angles are passed on as the instance's placement angles; the full
    // overload takes any other rotation.
    platform::Vec3 euler = parentObj ? parentObj->localEulerAngles() : platform::Vec3{0, 0, 0};
    return getInst(tmpl, parentObj, platform::Vec3{1, 1, 1}, platform::Vec3{0, 0, 0}, euler);
}

platform::Node* Utils::getInst(const TemplatePtr& tmpl, platform::Node* parentObj, platform::Vec3 position) {
    platform::Vec3 euler = parentObj ? parentObj->localEulerAngles() : platform::Vec3{0, 0, 0};
    return getInst(tmpl, parentObj, platform::Vec3{1, 1, 1}, position, euler);
}

platform::Node* Utils::getInst(const TemplatePtr& tmpl, platform::Node* parentObj, platform::Vec3 scale,
                               platform::Vec3 position, platform::Vec3 eulerAngles) {
    // Callers must expect null, both for an empty template and when no app can be found.
    if (!tmpl) return nullptr;
    platform::App* app = appFor(parentObj);
    if (!app) return nullptr;
    platform::res::Placement placement;
    placement.position = position;
    placement.eulerAngles = eulerAngles;
    placement.scale = scale;
    return app->templates().instantiate(*tmpl, parentObj, placement);
}

int Utils::GetLayerMask(std::string_view layerName) {
    int layer = platform::Layers::nameToLayer(std::string(layerName));
    // A layer out of range gives 0, a mask with no bit set. The shift is unsigned so that layer 31
    // is well defined.
    if (layer < 0 || layer > 31) return 0;
    return static_cast<int>(1u << layer);
}

Utils::TemplatePtr Utils::LoadResource(std::string_view path) {
    platform::App* app = com::oru::core::clientApp();
    return app ? app->resources().loadTemplate(path) : nullptr;
}

std::shared_ptr<const platform::res::TextAsset> Utils::LoadTextResource(std::string_view path) {
    platform::App* app = com::oru::core::clientApp();
    return app ? app->resources().loadText(path) : nullptr;
}

std::shared_ptr<const platform::res::TextureAsset> Utils::LoadTextureAsResource(std::string_view path) {
    platform::App* app = com::oru::core::clientApp();
    return app ? app->resources().loadTexture(path) : nullptr;
}

std::vector<std::shared_ptr<const platform::res::Asset>> Utils::LoadAllResources(std::string_view path,
                                                                             platform::res::AssetType type) {
    platform::App* app = com::oru::core::clientApp();
    if (!app) return {};
    return app->resources().loadAll(path, type);
}

platform::world::Animation* Utils::GetAnimation(platform::Node& parent) {
    // This has a lasting effect: a hidden parent is switched on before the search and is not
    // hidden again, even if no animation is found.
    if (!parent.activeSelf()) parent.setActive(true);
    return parent.getComponentInChildren<platform::world::Animation>();
}

int Utils::SortByNameTrans(const platform::Node& a, const platform::Node& b) {
    // The culture's order for the Latin letters of object names: letters compare without
    // case (a, A, b, B ...), and only names equal but for case put the lower case first.
    // Other characters keep the order of their code points.
    const std::string_view x = a.name(), y = b.name();
    const auto fold = [](unsigned char c) { return c >= 'A' && c <= 'Z' ? static_cast<unsigned char>(c - 'A' + 'a') : c; };
    // Remembers the first difference in case and matters only when the names are otherwise equal.
    // "aB" sorts before "Ab" because their first letters decide, while "ABC" sorts before "abcd"
    // by length alone.
    int caseOrder = 0;
    for (std::size_t i = 0; i < x.size() && i < y.size(); ++i) {
        const auto cx = static_cast<unsigned char>(x[i]), cy = static_cast<unsigned char>(y[i]);
        if (fold(cx) != fold(cy)) return fold(cx) < fold(cy) ? -1 : 1;
        if (caseOrder == 0 && cx != cy) caseOrder = cx > cy ? -1 : 1;  // lower case ('a' > 'A') first
    }
    if (x.size() != y.size()) return x.size() < y.size() ? -1 : 1;
    return caseOrder;
}

std::int64_t Utils::getCurrentTime() {
    using namespace std::chrono;
    // Wall-clock milliseconds since 1970 in UTC. The value can jump when the device's clock is
    // set, so it does not suit measuring intervals.
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::string Utils::getCurrentTimeHHMMSS() {
    std::tm t = localNow();
    return two(t.tm_hour) + ":" + two(t.tm_min) + ":" + two(t.tm_sec);
}

std::string Utils::getCurrentTimeYYYYMMDDHHMMSS() {
    std::tm t = localNow();
    // tm_year counts from 1900 and tm_mon from 0. With no separators and padded fields, stamps
    // with four-digit years sort as text in order of their local time.
    return std::to_string(t.tm_year + 1900) + two(t.tm_mon + 1) + two(t.tm_mday) + two(t.tm_hour) + two(t.tm_min) +
           two(t.tm_sec);
}

std::string Utils::GetDataByLong(std::int64_t longTime) {
    constexpr std::int64_t kEast8 = 8LL * 3600 * 1000;
    // The input is milliseconds since 1970 in UTC, and the text is always in UTC+8, whatever the
    // device's zone. An input of 0 gives "1月1日 8:0"; neither hours nor minutes are padded.
    std::int64_t ms = longTime + kEast8;
    // Rounding down keeps msOfDay at zero or above for moments before 1970 too.
    std::int64_t days = floorDiv(ms, 86400000LL);
    std::int64_t msOfDay = ms - days * 86400000LL;
    std::int64_t y;
    unsigned m, d;
    civilFromDays(days, y, m, d);
    std::int64_t minutes = msOfDay / 60000;
    return std::to_string(m) + "月" + std::to_string(d) + "日 " + std::to_string(minutes / 60) + ":" +
           std::to_string(minutes % 60);
}

std::string Utils::GetDurationTimeString(int duration) {
    int h = duration / 3600;
    int m = duration % 3600 / 60;
    int s = duration % 60;
    // Hours are not capped at a day: 3661 gives "01:01:01" and 90000 gives "25:00:00".
    std::string hours = duration <= 35999 ? two(h) : std::to_string(h);
    return hours + ":" + two(m) + ":" + two(s);
}

std::string Utils::GetDurationTimeString2(int duration) {
    std::string out;
    // Zero parts are left out and seconds are dropped: 3660 gives "1小时1分钟", 7200 gives "2小时", and
    // anything from 0 to 59 gives an empty string.
    if (duration >= 3600) out += std::to_string(duration / 3600) + "小时";
    int m = duration % 3600 / 60;
    if (m > 0) out += std::to_string(m) + "分钟";
    return out;
}

std::string Utils::GetDurationTimeString4(int duration) {
    // Days appear only from two full days on, with the remainder dropped: 172799 gives "47:59:59"
    // and 172800 gives "2天".
    if (duration >= 172800) return std::to_string(duration / 86400) + "天";
    return GetDurationTimeString(duration);
}

std::string Utils::GetDurationTimeString5(int m_minute) {
    std::string out;
    // The input is in minutes, not seconds as in its siblings: 125 gives "2小时5分钟" and 0 gives an
    // empty string.
    if (m_minute >= 60) out += std::to_string(m_minute / 60) + "小时";
    int m = m_minute % 60;
    if (m > 0) out += std::to_string(m) + "分钟";
    return out;
}

std::string Utils::GetDurationTimeString6(int duration) {
    // Switches to days after one day already: 86399 gives "23:59:59", while 86400 and 90000 both
    // give "1天".
    if (duration >= 86400) return std::to_string(duration / 86400) + "天";
    return GetDurationTimeString(duration);
}

// The first entry of KV below the value wins, so KV has to run from the largest to the smallest
// and KVS must hold the matching unit at the same index. The comparison is strict, so a value
// equal to an entry moves on to the next one. The division drops the remainder, and a value up to
// minVal is written in full.
std::string Utils::GetValString(std::int64_t value, int minVal) {
    if (value > minVal)
        for (std::size_t i = 0; i < KV.size(); ++i)
            if (value > KV[i]) return std::to_string(value / KV[i]) + KVS[i];
    return std::to_string(value);
}

std::string Utils::dataConversion(int data, int minLength) {
    std::string s = std::to_string(data);
    // Longer numbers are not cut: 7 with a length of 3 gives "007", and 1234 stays "1234".
    if (minLength > 0 && s.size() < static_cast<std::size_t>(minLength))
        s.insert(0, static_cast<std::size_t>(minLength) - s.size(), '0');
    return s;
}

std::string Utils::replace(std::string templete, std::string_view keys, std::string_view data) {
    // An empty key would match at every position, and with empty data the loop below would never
    // move on.
    if (keys.empty()) return templete;
    std::size_t pos = 0;
    while ((pos = templete.find(keys, pos)) != std::string::npos) {
        templete.replace(pos, keys.size(), data);
        // Steps over the inserted text, so data that contains the key is not replaced again:
        // replacing "a" by "aa" ends after one pass.
        pos += data.size();
    }
    return templete;
}

std::string Utils::replace(std::string templete, std::span<const std::string> keys, std::span<const std::string> datas) {
    // Pairs are applied in order, each to the result of the one before, so a later key can also
    // match text that an earlier pair put in. Keys or data without a partner are ignored.
    for (std::size_t i = 0; i < keys.size() && i < datas.size(); ++i) templete = replace(std::move(templete), keys[i], datas[i]);
    return templete;
}

std::string Utils::GetShortString(std::string_view source, int len) {
    static const std::regex first(RegexTemplete1);
    static const std::regex second(RegexTemplete2);
    // The first pattern is removed before the characters are counted, the second only after the
    // cut, so whatever the second removes still counts towards len.
    std::string text = std::regex_replace(std::string(source), first, "");
    // Count characters (code points), not bytes.
    std::size_t chars = 0, cut = std::string::npos;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Bytes of the form 10xxxxxx continue a UTF-8 character. Skipping them means the cut can
        // only fall where a character begins.
        if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
        // The cut is set on reaching the character after the first len ones, so a text of exactly
        // len characters stays whole. With len 2, "ab" is kept and "abc" is cut after "ab". A
        // negative len turns cutting off.
        if (len >= 0 && chars == static_cast<std::size_t>(len)) cut = i;
        ++chars;
        if (cut != std::string::npos) break;
    }
    if (cut != std::string::npos) text = text.substr(0, cut) + RegexTemplete3;
    return std::regex_replace(text, second, "");
}

std::string Utils::ColorToStringBy16(const platform::Color& c) {
    static const char* hex = "0123456789abcdef";
    std::string out;
    for (float v : {c.r, c.g, c.b}) {
        // The fraction is dropped, not rounded: 0.5 becomes 127, written "7f". The clamp on the
        // next line keeps both digit lookups inside the table. Alpha is left out of the text.
        int n = static_cast<int>(v * 255.0f);
        n = n < 0 ? 0 : (n > 255 ? 255 : n);
        out += hex[n >> 4];
        out += hex[n & 15];
    }
    return out;
}

int Utils::GetIntData(std::uint8_t a, std::uint8_t b, std::uint8_t c, std::uint8_t d) {
    // The first argument is the most significant byte: 0, 0, 1, 2 gives 258. Widening to unsigned
    // first keeps a high byte of 128 or more out of a signed shift.
    return static_cast<int>((static_cast<std::uint32_t>(a) << 24) | (static_cast<std::uint32_t>(b) << 16) |
                            (static_cast<std::uint32_t>(c) << 8) | d);
}

std::array<std::uint8_t, 4> Utils::int2Byte(int i) {
    // Exact reverse of GetIntData, most significant byte first; -1 gives four bytes of 255.
    auto u = static_cast<std::uint32_t>(i);
    return {static_cast<std::uint8_t>(u >> 24), static_cast<std::uint8_t>(u >> 16), static_cast<std::uint8_t>(u >> 8),
            static_cast<std::uint8_t>(u)};
}

int Utils::byte2Int(const std::vector<int>* bytes) {
    // A null list or a wrong length gives 0, which callers cannot tell from four zero bytes.
    if (!bytes || bytes->size() != 4) return 0;
    std::uint32_t v = 0;
    // The mask accepts bytes given as signed numbers as well, so -1 counts as 255.
    for (int b : *bytes) v = (v << 8) | (static_cast<std::uint32_t>(b) & 0xFF);
    return static_cast<int>(v);
}

// Tens rounded up: 0 gives 0, 1 to 10 give 1, and 11 gives 2.
int Utils::GetProductionIconByLv(int intensifyLv) { return intensifyLv / 10 + (intensifyLv % 10 != 0 ? 1 : 0); }

int Utils::GetSliderHpBlockSize(int hp) {
    // Pairs of an inclusive upper limit and its result. They must stay in ascending order because
    // the first match is returned: 29 gives 3, 30 gives 4, and zero or less also gives 3.
    static constexpr std::pair<int, int> kBlocks[] = {{29, 3},     {159, 4},     {399, 5},     {1299, 6},  {2199, 7},
                                                      {3699, 8},   {5499, 9},    {8499, 10},   {12999, 11}, {19999, 12},
                                                      {60000, 13}, {100000, 14}};
    for (auto [upTo, blocks] : kBlocks)
        if (hp <= upTo) return blocks;
    return 15;
}

bool Utils::ChangeGeneralSpriteIcon(platform::ui::Sprite& spriteIcon, const std::string& iconName) {
    if (iconName.empty()) return false;
    auto& dict = generalIconAtlasDict();
    auto it = dict.find(iconName);
    // A picture that fails to load is cached too, as an atlas over an empty image. It is therefore
    // not tried again before resetPortraits, and the method still returns true.
    if (it == dict.end()) it = dict.emplace(iconName, portraitAtlas(iconName, portraitImage(iconName))).first;
    show(spriteIcon, it->second, iconName);
    return true;
}

bool Utils::ChangeGeneralSpriteIcon3(platform::ui::Sprite& spriteIcon, const std::string& iconName) {
    if (iconName.empty()) return false;
    auto image = portraitImage(iconName);
    // A missing picture leaves the sprite as it was. The atlas built below enters no cache, so
    // each call makes a new one that lives only as long as something holds it.
    if (!image) return false;
    show(spriteIcon, portraitAtlas(iconName, image), iconName);
    return true;
}

bool Utils::ChangeGeneralSpriteIconOld(platform::ui::Sprite& spriteIcon, const std::string& iconName) {
    if (iconName.empty()) return false;
    auto image = portraitImage(iconName);
    // Failing here, before the maps are touched, means a missing picture never gets a count. The
    // picture is decoded on each call, even when its atlas is already cached.
    if (!image) return false;
    auto& icons = generalIcons();
    auto it = icons.find(iconName);
    if (it == icons.end()) it = icons.emplace(iconName, portraitAtlas(iconName, image)).first;
    auto& counts = generalIconNums();
    auto count = counts.find(iconName);
    // After the first use, the count rises only for a sprite that has no atlas yet. This must run
    // before show(), which gives the sprite its atlas.
    if (count == counts.end())
        counts[iconName] = 1;
    else if (!spriteIcon.atlasObject())
        ++count->second;
    show(spriteIcon, it->second, iconName);
    return true;
}

void Utils::DelGeneralSpriteIcon(const std::string* iconName) {
    if (!iconName) return;
    auto& counts = generalIconNums();
    int left = 0;
    if (auto it = counts.find(*iconName); it != counts.end()) {
        left = --it->second;
        if (left <= 0) counts.erase(it);
    }
    // A name without a count arrives with left at 0, so its atlas is dropped as well. Erasing
    // gives up only the map's own shared reference.
    if (left < 1) generalIcons().erase(*iconName);
}

// An icon held in both caches is counted twice.
std::size_t Utils::sharedPortraitCount() { return generalIconAtlasDict().size() + generalIcons().size(); }

int Utils::portraitUses(const std::string& iconName) {
    auto it = generalIconNums().find(iconName);
    return it == generalIconNums().end() ? 0 : it->second;
}

void Utils::resetPortraits() {
    generalIconAtlasDict().clear();
    generalIcons().clear();
    generalIconNums().clear();
}

std::shared_ptr<platform::render::Material> Utils::GetMaterial(std::string_view path) {
    // The material is returned even when the texture is missing or unreadable, only without a main
    // texture, so the result is never null.
    auto material = std::make_shared<platform::render::Material>(shaders().find("Unlit/Transparent Colored"));
    if (auto tex = LoadTextureAsResource(path)) {
        auto image = std::make_shared<platform::render::Image>();
        if (platform::render::loadPngFromMemory(tex->bytes().data(), tex->bytes().size(), *image))
            material->setMainTexture(std::move(image));
    }
    return material;
}

void Utils::ChangeSpriteGrayAtlas(platform::ui::Sprite& sprite, bool isGray) {
    auto current = sprite.atlasObject();
    if (!current) {
        sprite.setGray(isGray);  // no art: the placeholder turns grey
        return;
    }
    // Stays empty when the atlas already has the wanted look, or when it offers no twin; a sprite
    // asked to turn grey without a grey twin keeps its present atlas.
    std::shared_ptr<platform::render::Atlas> twin;
    if (isGray && !current->isGray())
        twin = current->grayTwin();
    else if (!isGray && current->isGray())
        twin = current->colorTwin();
    if (twin)
        sprite.setAtlas(std::move(twin));
    else if (!isGray && current->isGray())
        sprite.setGray(false);  // the atlas library reloads a colour twin nobody holds any more
}

void Utils::SetTextureGray(platform::ui::Texture& texture, bool isGray) {
    texture.shader = shaderTwin(texture.shader, isGray);
}

void Utils::SetGeneralIconGray(platform::ui::Sprite& texture, bool isGray) {
    // Changes the shader on the atlas itself, so every sprite that shares this atlas turns with
    // it. ChangeSpriteGrayAtlas, by contrast, gives the one sprite another atlas.
    if (auto atlas = texture.atlasObject()) atlas->setShader(shaderTwin(atlas->shader(), isGray));
}

int Utils::FindGoodsCountInPackage(int m_itemID) {
    auto bag = com::varn::data::cache::package::PackageManager::instance().GetBagResponse(m_itemID);
    return bag ? bag->Nums() : 0;
}

int Utils::GetItemAllNum(int itemId) {
    return com::varn::data::cache::package::PackageManager::instance().GetItemDetailNumItemId(itemId);
}

std::optional<std::string> Utils::GetSoftwareVersion(int publisherId) {
    // Held in a local because text comes from a lookup in it and is copied only at the return.
    const auto dict = com::oru::data::ConstDict::Instance().GetDict(500001);
    const std::string* text = publisherEntry(dict, publisherId);
    if (!text) return std::nullopt;
    return *text;
}

int Utils::GetMinPayMoney(int publisherId) {
    const auto dict = com::oru::data::ConstDict::Instance().GetI32Dict(500002);
    const std::int32_t* money = publisherEntry(dict, publisherId);
    // The minimum is 1 when neither the publisher, its thousand nor 0 has an entry.
    return money ? *money : 1;
}

std::string Utils::GetUserInfo() {
    using com::varn::data::cache::CacheHooks;
    using com::varn::data::cache::GameCache;
    // Without an installed sdk the publisher is written as 0, so the text still has its four parts
    // in the same order.
    const std::int32_t publisher = CacheHooks::sdk ? CacheHooks::sdk->Publisher() : 0;
    return std::to_string(publisher) + "-" + std::to_string(GameCache::server_id) +
           "-" + std::to_string(GameCache::playerUserid) + "-" + std::to_string(GameCache::accountId);
}

std::string Utils::createTradeNo(int goodsId) {
    // The time is exact only to the second, so the four random digits help to tell apart orders
    // for the same goods made within one second.
    return getCurrentTimeYYYYMMDDHHMMSS() + "-" + GetUserInfo() + "-" + GetRanStr(4) + "-" + std::to_string(goodsId);
}

float Utils::LabelWidth(const platform::ui::Label& labell) {
    const platform::Node& n = labell.node();
    const platform::ui::Bounds b = platform::ui::subtreeBounds(n, n);
    // The width plus a quarter of itself, times the local x scale: 100 at a scale of 2 gives 250.
    return (b.width() + b.width() * 0.5f * 0.5f) * n.localScale().x;
}

float Utils::LabelHeight(const platform::ui::Label& labell) {
    const platform::Node& n = labell.node();
    const platform::ui::Bounds b = platform::ui::subtreeBounds(n, n);
    return (b.height() + b.height() * 0.5f * 0.5f) * n.localScale().y;
}

platform::ui::BoxCollider* Utils::EnlargeBox(platform::Node& o, platform::Vec3 scale) {
    auto* box = o.getComponent<platform::ui::BoxCollider>();
    if (!box) return nullptr;
    // Multiplies the current size, so repeated calls add up: a width of 100 enlarged twice by 1.5
    // becomes 225.
    box->size = {box->size.x * scale.x, box->size.y * scale.y, box->size.z * scale.z};
    return box;
}

bool Utils::SaveScreenshot(const std::filesystem::path& path) {
    platform::App* app = com::oru::core::clientApp();
    if (!app) return false;
    if (!app->saveScreenshot(path)) {
        platform::Log::warning("SaveScreenshot: could not write " + path.string());
        return false;
    }
    return true;
}

void Utils::TweenInScreen(const std::vector<platform::Node*>& items, bool isHorizontal, float fromPos, float duration,
                          float delayAddition) {
    float delay = 0;
    for (platform::Node* item : items) {
        // Skipped items do not advance the delay, so the visible ones follow each other without
        // gaps.
        if (!item || !item->activeSelf()) continue;
        auto* tween = item->getComponent<platform::tween::TweenPosition>();
        if (!tween) tween = &item->addComponent<platform::tween::TweenPosition>();
        // The present position is taken as the place to end at, so items should be at rest in
        // their final layout when this is called.
        platform::Vec3 end = item->localPosition();
        platform::Vec3 start = end;
        if (isHorizontal)
            start.x = fromPos;
        else
            start.y = fromPos;
        tween->to = end;
        tween->from = start;
        // Moved at once, so an item does not stand at its final place while it waits out its
        // delay.
        item->setLocalPosition(start);
        tween->duration = duration;
        tween->delay = delay;
        tween->resetToBeginning();
        tween->playForward();
        delay += delayAddition;
    }
}

void Utils::TweenInScreen(platform::Node* root, bool isHorizontal, float fromPos, float duration, float delayAddition) {
    if (!root || root->childCount() == 0) return;
    std::vector<platform::Node*> items;
    for (std::size_t i = 0; i < root->childCount(); ++i) items.push_back(root->child(i));
    TweenInScreen(items, isHorizontal, fromPos, duration, delayAddition);
}

void Utils::ConnectToServer(const std::string& url, int port) {
    platform::Log::info("ConnectToServer " + url + ":" + std::to_string(port));
    // An exception from the connection is logged and goes no further, so callers learn nothing of
    // a failure from this call.
    try {
        com::varn::io::SocketClient::instance().Connect(url, port);
    } catch (const std::exception& e) {
        platform::Log::error(std::string("connect error:") + e.what());
    }
}

std::mt19937& Utils::rand() {
    // Seeded from the clock on first use; seed() restarts the same generator and so makes the
    // later sequence repeatable.
    static std::mt19937 generator(static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    return generator;
}

void Utils::seed(std::uint32_t value) { rand().seed(value); }

int Utils::GetRand(int min, int max) {
    // A reversed range gives min and draws no number from the generator.
    if (max < min) return min;
    // Computed in 64 bits because the number of values may not fit an int: 0 to 2147483647 has
    // 2147483648 of them.
    std::int64_t span = static_cast<std::int64_t>(max) - min + 1;
    std::int64_t next = static_cast<std::int64_t>(rand()() & 0x7FFFFFFFu);
    // Both ends can occur. For 0 to 9 the span is 10, so a draw of 37 gives 7.
    return static_cast<int>(min + next % span);
}

std::string Utils::GetRanStr(int size) {
    std::string out;
    // Digits are drawn one by one, so leading zeros are kept; a size of zero or less gives an
    // empty string.
    for (int i = 0; i < size; ++i) out += static_cast<char>('0' + GetRand(0, 9));
    return out;
}

}  // namespace com::varn::manager
