/*
 * Fills the score screen's labels from one response, writing just the fields marked as set, so a
 * partial response leaves the other texts in place. Attack and defence use parallel label lists in
 * which the same index has the same meaning. Country names and the button's place come through a
 * separate call that doesn't depend on the response.
 */
#include "country/warhud/CountryPartScore.h"

#include <array>

#include "framework/Utils.h"
#include "protocol/country/ClanFightEvent.h"

namespace com::varn::country::warhud {

namespace {

using Labels = std::vector<platform::ComponentRef<platform::ui::Label>>;

void show(const Labels& labels, std::size_t index, std::string text) {
    // The lists come from the template and may be shorter than expected; a missing index or an
    // empty reference is passed over.
    if (index < labels.size())
        if (auto* l = labels[index].get()) l->setText(std::move(text));
}

void showNumber(const Labels& labels, std::size_t index, bool isSet, std::int32_t value) {
    if (isSet) show(labels, index, std::to_string(value));
}

void showDetailPanel(const platform::ComponentRef<platform::ui::Label>& label, bool shown) {
    // The label sits inside the panel, so its parent node is switched; switching the label alone
    // would leave the rest of the panel as it was.
    if (auto* l = label.get())
        if (platform::Node* panel = l->node().parent()) panel->setActive(shown);
}

}  // namespace

void CountryPartScore::SetCountryname(std::uint8_t selfPlayerCamp, const std::string& attackCountryName,
                                      const std::string& defenceCountryName) {
    if (platform::Node* button = buttonDetail.get())
        button->setLocalPosition(selfPlayerCamp == 1 ? platform::Vec3{-192, -353, 0} : platform::Vec3{334, -353, 0});
    for (std::size_t i : {0u, 1u}) {
        show(labelAttacks, i, attackCountryName);
        show(labelDefences, i, defenceCountryName);
    }
}

std::string CountryPartScore::streak(const std::string& name, std::int32_t count) const {
    const std::array<std::string, 2> keys{"&", "@"};
    // With the default text, name "A" and count 7 give "A（7连杀）".
    const std::array<std::string, 2> values{name, std::to_string(count)};
    return com::varn::manager::Utils::replace(lianshaTip, keys, values);
}

void CountryPartScore::setResponse(std::shared_ptr<messages::ClanfightPartScoreResponse> value) {
    response = std::move(value);
    // A null response is stored too, but the labels keep their last texts.
    if (!response) return;
    const auto& r = *response;
    // The streak labels carry player names: no colour mark-up.
    for (const Labels* side : {&labelAttacks, &labelDefences})
        if (side->size() > 2)
            if (auto* l = (*side)[2].get()) l->markup = false;
    // Both parts have to be set, since the phrase is built from name and count together.
    if (r.__isset.attackMaxKillNumName && r.__isset.attackMaxKillNum)
        show(labelAttacks, 2, streak(r.AttackMaxKillNumName().value_or(""), r.AttackMaxKillNum()));
    if (r.__isset.defendMaxKillNumName && r.__isset.defendMaxKillNum)
        show(labelDefences, 2, streak(r.DefendMaxKillNumName().value_or(""), r.DefendMaxKillNum()));
    showNumber(labelAttacks, 3, r.__isset.attackEnergy, r.AttackEnergy());
    showNumber(labelDefences, 3, r.__isset.defendEnergy, r.DefendEnergy());
    showNumber(labelAttacks, 4, r.__isset.attackContribute, r.AttackContribute());
    showNumber(labelDefences, 4, r.__isset.defendContribute, r.DefendContribute());
    showNumber(labelAttacks, 5, r.__isset.attackScore, r.AttackScore());
    showNumber(labelDefences, 5, r.__isset.defendScore, r.DefendScore());
    showNumber(labelAwardResourse, 0, r.__isset.win_money, r.Win_money());
    showNumber(labelAwardResourse, 1, r.__isset.draw_money, r.Draw_money());
    showNumber(labelAwardResourse, 2, r.__isset.contribute, r.Contribute());
    if (r.__isset.scoreSource)
        if (auto* l = labelZhanDianDetail.get()) l->setText(r.ScoreSource().value_or(""));
}

void CountryPartScore::OpenDetail() { showDetailPanel(labelZhanDianDetail, true); }

void CountryPartScore::CloseDetail() { showDetailPanel(labelZhanDianDetail, false); }

}  // namespace com::varn::country::warhud
