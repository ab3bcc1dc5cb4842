#pragma once
// Static helpers used across screens: objects and template copies, resources
// by path, the time, duration and number texts, random and order numbers.

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Node.h"
#include "platform/res/Resources.h"
#include "platform/world/Animation.h"

namespace platform::ui {
class BoxCollider;
class Label;
class Sprite;
class Texture;
}  // namespace platform::ui
namespace platform::render {
class Atlas;
class Material;
}  // namespace platform::render

namespace com::varn::manager {

class Utils {
public:
    using TemplatePtr = std::shared_ptr<const platform::res::Template>;

    static constexpr std::array<std::int64_t, 2> KV{100000000LL, 10000LL};
    static constexpr std::array<const char*, 2> KVS{"亿", "万"};
    static constexpr const char* defaultLayerName = "Default";
    static constexpr const char* RegexTemplete1 = "\\[([0-9a-fA-F]{2})+\\]|\\[-\\]|\\n[^\\n]*";
    static constexpr const char* RegexTemplete2 = "\\n[^\\n]*";
    static constexpr const char* RegexTemplete3 = "...";

    // Scene objects and template copies.
    static void SetActive(platform::Node* o, bool state);
    static bool IsActive(const platform::Node& o) { return o.activeSelf(); }
    static bool IsActive(const platform::Node& o, bool isSelf) { return isSelf ? o.activeSelf() : o.activeInHierarchy(); }
    // A copy under parentObj at scale 1, position 0 and the parent's local
    // rotation; null when the template is missing or cannot be placed. A parent
    // off the "Default" layer puts the copy on its own layer.
    static platform::Node* getInst(const TemplatePtr& tmpl, platform::Node* parentObj);
    static platform::Node* getInst(const TemplatePtr& tmpl, platform::Node* parentObj, platform::Vec3 position);
    static platform::Node* getInst(const TemplatePtr& tmpl, platform::Node* parentObj, platform::Vec3 scale,
                                   platform::Vec3 position, platform::Vec3 eulerAngles);
    template <class T>
    static T* getInst(const TemplatePtr& tmpl, platform::Node* parentObj) {
        platform::Node* n = getInst(tmpl, parentObj);
        return n ? n->getComponent<T>() : nullptr;
    }
    static void SetLayer(const platform::Node& parent, platform::Node& child) { child.setLayerRecursive(parent.layer()); }
    template <class T>
    static T* findParent(const platform::Node& trans, int maxParent) {
        return trans.findInParents<T>(maxParent);
    }
    static int GetLayerMask(std::string_view layerName);
    // The first animation on parent or below it (active objects only); parent is
    // activated first when its own flag is off.
    static platform::world::Animation* GetAnimation(platform::Node& parent);
    // Culture-aware order of two objects' names: -1, 0 or 1 (sorting lists by name).
    static int SortByNameTrans(const platform::Node& a, const platform::Node& b);
    template <class C>
    static int SortByNameTrans(const C& a, const C& b) {
        return SortByNameTrans(a.node(), b.node());
    }

    // Built-in resources of the client app (null without one).
    static TemplatePtr LoadResource(std::string_view path);
    static std::shared_ptr<const platform::res::TextAsset> LoadTextResource(std::string_view path);
    static std::shared_ptr<const platform::res::TextureAsset> LoadTextureAsResource(std::string_view path);
    // Every built-in resource of the type under the folder, in path order; none without an app.
    static std::vector<std::shared_ptr<const platform::res::Asset>> LoadAllResources(std::string_view path,
                                                                                  platform::res::AssetType type);
    // A new material on "Unlit/Transparent Colored" showing the picture at
    // path; without a texture when it is missing or no readable picture.
    static std::shared_ptr<platform::render::Material> GetMaterial(std::string_view path);

    // Grey looks. The atlas form swaps a colour atlas for its grey twin and a
    // grey one for its colour twin, when there is one; the shader forms swap
    // the three colour UI shaders for their " (Gray)" twins and back, leaving
    // any other shader as it is (a sprite draws with its atlas's shader).
    static void ChangeSpriteGrayAtlas(platform::ui::Sprite& sprite, bool isGray);
    static void SetTextureGray(platform::ui::Texture& texture, bool isGray);
    static void SetGeneralIconGray(platform::ui::Sprite& texture, bool isGray);

    // Time and durations.
    static std::int64_t getCurrentTime();
    static std::string getCurrentTimeHHMMSS();
    static std::string getCurrentTimeYYYYMMDDHHMMSS();
    // The moment (ms since 1970 UTC) in UTC+8 as "3月5日 9:7".
    static std::string GetDataByLong(std::int64_t longTime);
    static std::string GetDurationTimeString(int duration);
    static std::string GetDurationTimeString2(int duration);
    static std::string GetDurationTimeString4(int duration);
    static std::string GetDurationTimeString5(int m_minute);
    static std::string GetDurationTimeString6(int duration);

    // Numbers and texts.
    static std::string GetValString(std::int64_t value, int minVal);
    static std::string dataConversion(int data, int minLength);
    static std::string replace(std::string templete, std::span<const std::string> keys, std::span<const std::string> datas);
    static std::string replace(std::string templete, std::string_view keys, std::string_view data);
    static std::string GetShortString(std::string_view source, int len);
    static std::string ColorToStringBy16(const platform::Color& c);
    static int GetIntData(std::uint8_t a, std::uint8_t b, std::uint8_t c, std::uint8_t d);
    static std::array<std::uint8_t, 4> int2Byte(int i);
    // 0 unless exactly four values are given.
    static int byte2Int(const std::vector<int>* bytes);
    static int GetProductionIconByLv(int intensifyLv);
    static int GetSliderHpBlockSize(int hp);

    // General portraits ("Look/<icon>") as one-picture atlases. The shared form
    // keeps one atlas per portrait for the whole run; the fresh form makes an
    // atlas that only the sprite holds, so it goes with the sprite; the
    // counted form shares an atlas while uses are counted and lets it go with
    // its last user after the count drops to 0.
    static bool ChangeGeneralSpriteIcon(platform::ui::Sprite& spriteIcon, const std::string& iconName);
    static bool ChangeGeneralSpriteIcon3(platform::ui::Sprite& spriteIcon, const std::string& iconName);
    static bool ChangeGeneralSpriteIconOld(platform::ui::Sprite& spriteIcon, const std::string& iconName);
    static void DelGeneralSpriteIcon(const std::string* iconName);
    static std::size_t sharedPortraitCount();
    static int portraitUses(const std::string& iconName);
    static void resetPortraits();

    // Slides the active items into place one after another: each starts at
    // fromPos on x (horizontal) or y and moves to where it stands now; the
    // delay grows by delayAddition per active item.
    static void TweenInScreen(const std::vector<platform::Node*>& items, bool isHorizontal, float fromPos, float duration,
                              float delayAddition);
    static void TweenInScreen(platform::Node* root, bool isHorizontal, float fromPos, float duration, float delayAddition);

    // The bag: the count of the first entry of the item, and the sum over all
    // its entries; 0 without a bag or an entry.
    static int FindGoodsCountInPackage(int m_itemID);
    static int GetItemAllNum(int itemId);

    // Per publisher, from the text table: the entry for the publisher, else for
    // its thousand (publisherId / 1000 * 1000), else for 0. The version text
    // is none and the least payment 1 when none of them exists.
    static std::optional<std::string> GetSoftwareVersion(int publisherId);
    static int GetMinPayMoney(int publisherId);

    // "<publisher>-<server>-<user>-<account>" (publisher 0 while no platform
    // SDK is hooked to the caches), and a purchase's order number:
    // "yyyyMMddHHmmss" local time, "-", that identity, "-", four random
    // digits, "-", the goods id.
    static std::string GetUserInfo();
    static std::string createTradeNo(int goodsId);

    // Layout: (size + extent * 0.5) * local scale of the label's widget bounds
    // relative to itself, along x or y.
    static float LabelWidth(const platform::ui::Label& labell);
    static float LabelHeight(const platform::ui::Label& labell);
    // Multiplies the size of the node's box collider component by component;
    // null and no change without one.
    static platform::ui::BoxCollider* EnlargeBox(platform::Node& o, platform::Vec3 scale);
    // Captures the screen into a PNG file; false without a client app or when
    // the capture fails.
    static bool SaveScreenshot(const std::filesystem::path& path);

    // Starts the game connection; a failure is logged, never thrown.
    static void ConnectToServer(const std::string& url, int port);

    // Random numbers; max below min gives min.
    static int GetRand(int min, int max);
    static std::string GetRanStr(int size);
    static void seed(std::uint32_t value);

private:
    static std::mt19937& rand();
};

}  // namespace com::varn::manager
