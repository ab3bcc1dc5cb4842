/*
 * Writes the war's scores into label lists where the index decides the meaning, so the order in
 * the template must match the numbers used here. SetCountryname fills the first two labels of each
 * side, and setResponse the rest, each only when the record has its field set. The two can come in
 * either order, as they write to different labels.
 */
#include "country/warfight/PartScore.h"

#include "country/warfight/WarFightShared.h"
#include "framework/Utils.h"
#include "platform/core/Node.h"

namespace com::varn::country::warfight {

namespace {

using Labels = std::vector<platform::ComponentRef<platform::ui::Label>>;

// An index beyond the list is ignored, so a template with fewer labels simply shows less.
void put(const Labels& labels, std::size_t i, const std::string& text, bool playerText = false) {
    if (i >= labels.size()) return;
    if (playerText) setPlayerText(labels[i], text);
    else setText(labels[i], text);
}

// Keys and values are paired by position: the name "Li" with a count of 5 gives "Li（5连杀）".
std::string streak(const std::string& name, std::int32_t count) {
    const std::string keys[] = {"&", "@"};
    const std::string values[] = {name, std::to_string(count)};
    return manager::Utils::replace(CountryPartScore::kStreakTemplate, keys, values);
}

}  // namespace

void CountryPartScore::SetCountryname(std::int32_t selfPlayerCamp, const std::string& attackCountryName,
                                      const std::string& defenceCountryName) {
    // Camp 1 gets the attacker's position; every other value gets the defender's.
    if (platform::Node* button = buttonDetail.get())
        button->setLocalPosition(selfPlayerCamp == 1 ? kDetailButtonAttacker : kDetailButtonDefender);
    for (std::size_t i : {0u, 1u}) {
        put(labelAttacks, i, attackCountryName);
        put(labelDefences, i, defenceCountryName);
    }
}

void CountryPartScore::setResponse(std::shared_ptr<msg::ClanfightPartScoreResponse> value) {
    if (!value) return;
    // The stored record is replaced whole, not merged. After a partial record, Response() can lack
    // values that the labels still show.
    response = std::move(value);
    const auto& r = *response;
    const auto& set = r.__isset;
    // A streak keeps the name as the player wrote it; the template's brackets stay mark-up free.
    if (set.attackMaxKillNumName && set.attackMaxKillNum) put(labelAttacks, 2, streak(r.AttackMaxKillNumName().value_or(""), r.AttackMaxKillNum()), true);
    if (set.defendMaxKillNumName && set.defendMaxKillNum) put(labelDefences, 2, streak(r.DefendMaxKillNumName().value_or(""), r.DefendMaxKillNum()), true);
    if (set.attackEnergy) put(labelAttacks, 3, std::to_string(r.AttackEnergy()));
    if (set.defendEnergy) put(labelDefences, 3, std::to_string(r.DefendEnergy()));
    if (set.attackContribute) put(labelAttacks, 4, std::to_string(r.AttackContribute()));
    if (set.defendContribute) put(labelDefences, 4, std::to_string(r.DefendContribute()));
    if (set.attackScore) put(labelAttacks, 5, std::to_string(r.AttackScore()));
    if (set.defendScore) put(labelDefences, 5, std::to_string(r.DefendScore()));
    if (set.win_money) put(labelAwardResourse, 0, std::to_string(r.Win_money()));
    if (set.draw_money) put(labelAwardResourse, 1, std::to_string(r.Draw_money()));
    if (set.contribute) put(labelAwardResourse, 2, std::to_string(r.Contribute()));
    if (set.scoreSource) setText(labelZhanDianDetail, r.ScoreSource().value_or(""));
}

void CountryPartScore::OpenDetail() {
    // The panel is the label's parent node, so the label must stay a direct child of it in the
    // template.
    if (auto* label = labelZhanDianDetail.get(); label && label->node().parent()) label->node().parent()->setActive(true);
}

void CountryPartScore::CloseDetail() {
    if (auto* label = labelZhanDianDetail.get(); label && label->node().parent()) label->node().parent()->setActive(false);
}

}  // namespace com::varn::country::warfight
