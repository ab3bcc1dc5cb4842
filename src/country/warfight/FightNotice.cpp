/*
 * Fills the war's notice from a single response: its texts, the two countries' banners and one row
 * for each battle in the table. All rows are hidden when the scene awakes, and setResponse shows
 * those that a battle's number points to. The current battle is chosen while the rows are filled
 * but marked only after the loop.
 */
#include "country/warfight/FightNotice.h"

#include "country/warfight/WarFightShared.h"
#include "data/cache/GameCache.h"
#include "framework/Param.h"
#include "framework/Utils.h"
#include "net/RequestFactory.h"
#include "platform/core/Node.h"
#include "startup/ComponentPrefabManager.h"

namespace com::varn::country::warfight {

using data::cache::GameCache;
using io::RequestFactory;

void CountryFightNoticeInfo::awake() { setActive(objCurrentTip, false); }

// State 0 hides the result label whatever its text, and an empty banner name hides the sprite, so
// a draw shows its word alone.
void CountryFightNoticeInfo::SetFightInfo(const std::string& fightInfo, const std::string& victoryBanner, std::uint8_t state) {
    setText(labelInfo, fightInfo);
    if (victoryBanner.empty()) {
        setActive(spriteCountryBanner, false);
    } else {
        setActive(spriteCountryBanner, true);
        setSprite(spriteCountryBanner, victoryBanner);
    }
    setText(labelInfo2, state == 3 ? "战平" : "胜方：");
    setActive(labelInfo2, state != 0);
}

void CountryFightNoticeInfo::setIsCurrent(bool current) { setActive(objCurrentTip, current); }

void CountryFightNoticeViewer::_OnAwake() {
    SceneViewer::_OnAwake();
    for (auto& row : fightInfos) setActive(row, false);
    RequestFactory::SendActivityRequest(kWarActivity);
}

platform::NodeRef CountryFightNoticeViewer::makeBanner(std::int32_t clan, const platform::NodeRef& place) {
    // Only the three countries have a banner template.
    if (clan < 1 || clan > 3 || !place) return {};
    // The three templates have consecutive ids: country 1 uses the base id and country 3 the base
    // plus 2.
    auto tmpl = com::oru::data::ComponentPrefabManager::Instance().LoadPrefab(manager::Param::COUNTRY_FIGHT_NOTICE_BANNER_WEI + clan - 1);
    if (!tmpl) return {};
    platform::Node* banner = manager::Utils::getInst(tmpl, place.get());
    return banner ? banner->ref() : platform::NodeRef{};
}

void CountryFightNoticeViewer::setResponse(std::shared_ptr<msg::ClanFightEnterInterfaceResponse> value) {
    if (!value) return;
    response = std::move(value);
    const auto& r = *response;
    setText(labelFightNotice, r.ClanFightDesc().value_or(""));
    setText(labelButton, r.ButtonDesc().value_or(""));
    // A banner is created only while none is held, so a second response does not stack another one
    // on the same place.
    if (!bannerAttack) bannerAttack = makeBanner(r.AttackClan(), transBannerAttack);
    if (!bannerDefender) bannerDefender = makeBanner(r.DefendClan(), transBannerDefens);

    CountryFightNoticeInfo* current = nullptr;
    if (const auto& table = r.ClanFightTableResponseList()) {
        // The loop position clears the marks, while the battle's own 1-based number picks the row
        // to fill: number 3 goes to fightInfos[2], wherever it stands in the table.
        for (std::size_t i = 0; i < fightInfos.size() && i < table->size(); ++i) {
            const auto& t = (*table)[i];
            if (auto* row = fightInfos[i].get()) row->setIsCurrent(false);
            if (!t) continue;
            // A battle number outside the schedule's rows has no row to show it.
            const std::size_t index = t->FightIndex();
            if (index < 1 || index > fightInfos.size()) continue;
            CountryFightNoticeInfo* row = fightInfos[index - 1].get();
            if (!row) continue;
            row->node().setActive(true);
            std::string banner;
            if (t->State() == 1) banner = GameCache::BannerNameOf(r.AttackClan());
            else if (t->State() == 2) banner = GameCache::BannerNameOf(r.DefendClan());
            row->SetFightInfo(t->FightTime().value_or(""), banner, t->State());
            if (t->State() == 0) current = row;
        }
    }
    // Marking waits until the loop is over because a later pass could clear the mark again. If the
    // first entry were battle 3, the pass at i = 2 would undo it.
    if (current) {
        if (platform::Node* mark = spriteFight.get()) {
            mark->setActive(true);
            // Only the height is taken from the row. Both positions are local, so the mark and the
            // rows need parents with the same origin and scale.
            const platform::Vec3 at = mark->localPosition();
            mark->setLocalPosition({at.x, current->node().localPosition().y, at.z});
        }
        current->setIsCurrent(true);
    }
    setText(fightmapName, r.StateName().value_or("") + "争夺战");
}

void CountryFightNoticeViewer::OnInputFight() {
    RequestFactory::SendClanFightRequest(kEnterWar, 0, 0, 0);
    OnBack();
}

}  // namespace com::varn::country::warfight
