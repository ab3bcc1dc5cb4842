#pragma once
// Static helpers used across screens: objects and template copies, resources
// by path, the time, duration and number texts, random and order numbers.

#include <array>
#include <cstdint>
#include <memory>
#include <random>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Node.h"
#include "platform/res/Resources.h"

namespace platform::ui {
class Sprite;
}
namespace platform::render {
class Atlas;
}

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

    // Built-in resources of the client app (null without one).
    static TemplatePtr LoadResource(std::string_view path);
    static std::shared_ptr<const platform::res::TextAsset> LoadTextResource(std::string_view path);
    static std::shared_ptr<const platform::res::TextureAsset> LoadTextureAsResource(std::string_view path);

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
