#include "battle/view/formation/FormationWidgets.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "data/cache/GameCache.h"
#include "platform/core/Node.h"
#include "protocol/account/CityEconomy.h"

namespace com::oru::ai {

// ---- DrumAttrItem

std::string DrumAttrItem::lines(const std::string& desc) {
    std::string out;
    out.reserve(desc.size());
    for (std::size_t i = 0; i < desc.size(); ++i) {
        if (desc[i] == '\\' && i + 1 < desc.size() && desc[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += desc[i];
        }
    }
    return out;
}

void DrumAttrItem::SetData(std::shared_ptr<const com::varn::messages::FightDrumResponse> data, int level) {
    mData = std::move(data);
    if (!mData) return;
    if (LevelLabel) LevelLabel->setText(mData->Name().value_or(""));
    const std::string text = lines(mData->Desc().value_or(""));
    const int count = std::max<int>(1, static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1);
    if (AttrsLabel) {
        AttrsLabel->setText(text);
        AttrsLabel->maxLineCount = count;
    }
    if (BgSprite) {
        const float height = count >= 2 ? kOneLineHeight + kLineHeight * static_cast<float>(count) : kOneLineHeight;
        BgSprite->node().setLocalScale({kWidth, height, 1});
    }
    const bool lit = level >= mData->Level();
    if (StarSprite) StarSprite->setSpriteName(lit ? kStarLit : kStarDim);
    if (AttrsLabel) AttrsLabel->setColor(lit ? kLitColor : kDimColor);
}

// ---- fightTips

namespace {
constexpr const char* kMarkerPrefix = "map0";
constexpr float kRadToDeg = 57.29578f;
}  // namespace

int fightTips::GetmapId(const std::string& name) {
    std::string rest = name;
    const std::string prefix = kMarkerPrefix;
    for (auto pos = rest.find(prefix); pos != std::string::npos; pos = rest.find(prefix)) rest.erase(pos, prefix.size());
    if (rest.empty() || rest.size() == name.size()) return -1;
    int id = 0;
    auto [end, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), id);
    if (ec != std::errc() || end != rest.data() + rest.size() || id < 0) return -1;
    return id;
}

platform::Vec3 fightTips::GetMapVertor(int id) const {
    if (!maplist) return {};
    for (platform::Node* child : maplist->children())
        if (GetmapId(child->name()) == id) return child->localPosition();
    return {};
}

void fightTips::Init(int from, int to) {
    node().setActive(true);
    setPosition(GetMapVertor(from - 1), GetMapVertor(to - 1));
}

void fightTips::Hide() { node().setActive(false); }

void fightTips::setPosition(platform::Vec3 from, platform::Vec3 to) {
    node().setLocalPosition({(from.x + to.x) / 2, (from.y + to.y) / 2, (from.z + to.z) / 2});
    platform::Vec3 d{from.x - to.x, from.y - to.y, from.z - to.z};
    const float length = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    if (length > 0) d = {d.x / length, d.y / length, d.z / length};
    // The dot product with the down vector (0, -1, 0).
    const float dot = std::clamp(-d.y, -1.0f, 1.0f);
    const float a = std::acos(dot) * kRadToDeg;
    const float turn = d.x >= 0 ? a + 180 : 180 - a;
    node().setLocalEulerAngles({0, 0, turn});
    if (platform::Node* words = caption.get()) words->setLocalEulerAngles({0, 0, -turn});
}

// ---- FightStrategyAttributeScript

std::string FightStrategyAttributeScript::lineText(std::int32_t amount, const std::string& name) {
    std::string text = amount >= 1 ? "+" : "";
    text += std::to_string(amount);
    text += name;
    return text;
}

platform::Color FightStrategyAttributeScript::lineColor(std::int32_t amount, bool foundation) {
    auto rgb = [](int r, int g, int b) { return platform::Color{r / 255.0f, g / 255.0f, b / 255.0f, 1}; };
    if (amount >= 1) return foundation ? rgb(167, 255, 129) : rgb(0, 255, 0);
    return foundation ? rgb(255, 102, 0) : rgb(255, 49, 49);
}

int FightStrategyAttributeScript::shownLines() const {
    return std::min({m_value, kMaxLines, static_cast<int>(labelAttribute.size())});
}

void FightStrategyAttributeScript::SetStrategyAttribute(
    const protocol::OrderedMap<std::uint8_t, std::int32_t>& attributes, bool IsFoundationAttribute) {
    const auto& names = com::varn::data::cache::GameCache::PropertiesNameMapping();
    for (const auto& [key, amount] : attributes) {
        if (m_value < kMaxLines && m_value < static_cast<int>(labelAttribute.size())) {
            if (auto& label = labelAttribute[static_cast<std::size_t>(m_value)]) {
                auto it = names.find(key);
                label->setText(lineText(amount, it == names.end() ? std::string() : it->second));
                label->setColor(lineColor(amount, IsFoundationAttribute));
            }
        }
        ++m_value;
    }
}

void FightStrategyAttributeScript::StartFrame(int icon, const std::string& strategy, const std::string& name) {
    if (icon <= 0 && m_value < 1) return;
    if (labelTitle) labelTitle->setText(strategy);
    if (labelName) labelName->setText(name);
    node().setActive(true);
    if (spriteBack) spriteBack->node().setLocalScale({kWidth, static_cast<float>(m_value) * kLineHeight + kBaseHeight, 1});
    if (icon != 0 && spriteStrategyIcon) {
        spriteStrategyIcon->node().setActive(true);
        spriteStrategyIcon->setSpriteName(std::to_string(icon));
    }
    for (int i = 0; i < shownLines(); ++i)
        if (auto& label = labelAttribute[static_cast<std::size_t>(i)])
            if (platform::Node* parent = label->node().parent()) parent->setActive(true);
}

void FightStrategyAttributeScript::OnEndLabel() {
    if (!mParntFight) return;
    ++m_labelValue;
    // Only the shown lines animate, so only they are waited for.
    if (m_labelValue == shownLines()) mParntFight->CloseStrategyCar();
}

void FightStrategyAttributeScript::OnEndStrategyMove() {
    if (!mParntFight) return;
    if (m_value == 0) mParntFight->CloseStrategyCar();
}

}  // namespace com::oru::ai
