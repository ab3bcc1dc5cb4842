/*
 * Splits culture into a panel that draws one general's attributes and a screen that holds the
 * choice and talks to the server. The screen receives button messages, culture answers and cache
 * updates, and passes records and answers on to the panel, which sends no requests itself. Both
 * hold the general's record by shared pointer. Panel lists run by attribute, the screen's lists by
 * kind.
 */
#pragma once
// Culture: one general's power, skill and magic are rolled again. The player picks a kind
// (exploit or gold), cultures, sees the change the server rolled for each attribute and saves
// or cancels it. The server rolls and keeps the result; the screen shows it.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/cache/IManager.h"
#include "framework/SceneViewer.h"
#include "framework/targets/GeneralsTargets.h"
#include "platform/core/Handle.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

namespace com::varn::messages {
class GeneralResponse;
class PlayerWashPointResponse;
}  // namespace com::varn::messages

namespace com::varn::generals {

class GeneralListItemViewScript;

// The attribute panel, by index power, skill, magic.
class CultureGeneralAttributeUpdateScript : public platform::Component {
    TK_MESSAGES(CultureGeneralAttributeUpdateScript, platform::Component) {}

    using GeneralPtr = std::shared_ptr<messages::GeneralResponse>;
    using Changes = std::array<std::int32_t, 3>;

    static constexpr int kCardTemplate = 5000;
    // Takes one number, the change; the value text below takes two, the value and its maximum.
    static constexpr int kGainTextId = 1006;
    static constexpr int kValueTextId = 1005;
    static constexpr const char* kDownSprite = "10040";
    static constexpr const char* kUpSprite = "10041";

    // Template fields.
    std::vector<platform::ComponentRef<platform::ui::Label>> general_attribute;
    // The rolled value with its maximum, as text; the sliders below show the same pair as a share.
    std::vector<platform::ComponentRef<platform::ui::Label>> attribute;
    std::vector<platform::ComponentRef<platform::ui::Slider>> attribute_slider;
    // The pending change of each attribute, with its arrow in the next list; cleanAttribute
    // empties the labels and hides the arrows.
    std::vector<platform::ComponentRef<platform::ui::Label>> attribute_add;
    std::vector<platform::ComponentRef<platform::ui::Sprite>> attribute_sprite;
    // The parent of the general's card; without it no card is made.
    platform::NodeRef transGeneral;

    // The share of a bar: value over maximum, none for a maximum below 1.
    static float share(std::int32_t value, std::int32_t maximum);

    const GeneralPtr& Response() const { return response; }
    void setResponse(GeneralPtr general);
    // Empty until the first answer is drawn, then the last answer's changes in the order power,
    // skill, magic.
    const std::optional<Changes>& Attribute() const { return attribute_data_add; }
    void UpdateAttribute(const messages::PlayerWashPointResponse& result);
    void UpdateGeneralAttribute(const GeneralPtr& general);
    void cleanAttribute();
    GeneralListItemViewScript* selectionGeneral() const;

protected:
    // Clears the template's change labels and arrows before any answer has come.
    void awake() override { cleanAttribute(); }

private:
    GeneralPtr response;
    std::optional<Changes> attribute_data_add;
    // Made by setResponse from the card template and destroyed there when a general with another
    // id is set.
    platform::ComponentRef<GeneralListItemViewScript> m_card;
};

// Remembers the chosen general and kind between messages. The choice is kept here and travels with
// each request, so the handlers can run in any order once a general is set.
class CultureViewScript : public com::varn::manager::SceneViewer,
                          public com::varn::manager::targets::ICultureView,
                          public com::varn::data::cache::IGeneralUpdater {
    TK_MESSAGES(CultureViewScript, com::varn::manager::SceneViewer) {
        t.on("OnActivateGeneral", &CultureViewScript::OnActivateGeneral);
        t.on("OnSelectionCultureType", &CultureViewScript::OnSelectionCultureType);
        t.on("OnCulture", &CultureViewScript::OnCulture);
        t.on("OnGeneralAttribute", &CultureViewScript::OnGeneralAttribute);
        t.on("OnSelectionGeneral", &CultureViewScript::OnSelectionGeneral);
    }

    using GeneralPtr = std::shared_ptr<messages::GeneralResponse>;

    // The keys OnCulture accepts; other keys do nothing.
    static constexpr int kCulture = 30000;
    static constexpr int kSave = 30001;
    static constexpr int kCancel = 30002;
    static constexpr int kPickerTemplate = 40101;
    static constexpr int kExploitCaptionTextId = 2003;
    static constexpr int kGoldCaptionTextId = 2002;
    // {0} is the caption and {1} the price. The bracketed colour code needs a label with markup
    // on, otherwise it would show as text.
    static constexpr const char* CultureTips1 = "[10df00]{0}{1}";
    static constexpr const char* CultureTips2 = "[ffb400]{0}{1}";
    // The tip's height for specialty type 0; each further type lies one step lower.
    static constexpr float kTipTop = 129;
    static constexpr float kTipStep = 68;

    // Template fields.
    std::vector<platform::ComponentRef<platform::ui::UICheckbox>> cultureType;
    platform::ComponentRef<CultureGeneralAttributeUpdateScript> clutrueAttribute;
    // The first node is shown while no result waits, the second and third while one does.
    std::vector<platform::NodeRef> function;
    platform::NodeRef objAttributeTip;
    // One caption per kind, 0 to 4, rewritten with the price at each answer.
    std::vector<platform::ComponentRef<platform::ui::Label>> labelCultureName;

    void UpdateView(std::shared_ptr<messages::PlayerWashPointResponse> response) override;
    void OnActivateGeneral(GeneralPtr general);
    // The key is the kind plus one.
    void OnSelectionCultureType(int key);
    void OnCulture(int key);
    void OnGeneralAttribute();
    void OnSelectionGeneral();
    const GeneralPtr& currentGeneral() const { return m_currentGeneral; }
    std::uint8_t cultureIndex() const { return m_cultureIndex; }

    void UpdateItem(const com::varn::data::cache::ItemPtr& item, com::varn::data::cache::UpdateType type) override;
    // Whole-list updates are ignored; only a single general's update can change the shown record.
    void UpdateItemList(const com::varn::data::cache::ItemListPtr&) override {}

protected:
    void _OnStart() override;

private:
    void showButtons(bool waiting);

    GeneralPtr m_currentGeneral;
    // Lies outside the kinds 0 to 4 until _OnStart picks kind 0.
    std::uint8_t m_cultureIndex = 255;
};

}  // namespace com::varn::generals
