/*
 * Asks for the dungeon list when the screen starts, builds the rows when the answer arrives, and
 * sends the picked dungeon's id before closing. Asking and showing are separate steps, so
 * setResponse can run again at any time and rebuilds the rows. Each row keeps its own dungeon and
 * a raw pointer to the list, through which it reports a selection.
 */
#include "pve/team/PropleDungeonList.h"

#include <array>
#include <utility>

#include "framework/Param.h"
#include "framework/Utils.h"
#include "net/RequestFactory.h"
#include "platform/core/Node.h"
#include "protocol/pve/DungeonWar.h"
#include "startup/ComponentPrefabManager.h"

namespace com::varn::pve {

namespace {
// The team dungeons and the portraits drawn for them.
constexpr std::array<std::pair<const char*, const char*>, 17> kPeopleDungeonNames{{
    {"洛阳会战", "10503"}, {"襄阳会战", "10307"}, {"长安会战", "10602"}, {"徐州会战", "10622"},
    {"北海会战", "10508"}, {"天水会战", "10620"}, {"南皮会战", "10621"}, {"上庸会战", "10101"},
    {"成都会战", "10106"}, {"江陵会战", "10096"}, {"北平会战", "10093"}, {"建业会战", "10103"},
    {"庐江会战", "10608"}, {"邺城会战", "10605"}, {"晋阳会战", "10610"}, {"建宁会战", "10603"},
    {"桂阳会战", "10617"},
}};
constexpr const char* kDefaultPortrait = "12258";
}  // namespace

std::string GetGeneralIconByDungeonName(const std::string& dungeonName) {
    // The whole name must match exactly; one extra character leads to the default portrait.
    for (const auto& [name, portrait] : kPeopleDungeonNames)
        if (dungeonName == name) return portrait;
    return kDefaultPortrait;
}

void PropleDungeonInfoScript::setResponse(std::shared_ptr<msg::DungeonWarResponse> dungeon) {
    m_response = std::move(dungeon);
    // A null dungeon leaves the old name and picture standing, but OnSelection then does nothing.
    if (!m_response) return;
    const std::string name = m_response->Dungeon_name().value_or("");
    if (labelDungeonName) labelDungeonName->setText(name);
    if (textureGeneralIcon) {
        textureGeneralIcon->shader = manager::Param::ShaderNames[4];
        // For "洛阳会战" the path becomes "Look/10503".
        textureGeneralIcon->texturePath = "Look/" + GetGeneralIconByDungeonName(name);
    }
}

void PropleDungeonInfoScript::OnSelection() {
    if (m_response && m_parent) m_parent->OnSelectionDungeon(*m_response);
}

void PropleDungeonListScript::_OnStart() {
    SceneViewer::_OnStart();
    io::RequestFactory::SendPersonsDungeonRequest(0, 0, 0, 0);
}

void PropleDungeonListScript::setResponse(std::shared_ptr<msg::DungeonWarListResponse> value) {
    if (!value) return;
    // A list again replaces the rows, so no dungeon is listed twice.
    for (auto& ref : m_rows)
        if (PropleDungeonInfoScript* row = ref.get()) row->node().destroyNow();
    // The old nodes were destroyed at once, so the reposition below does not count them.
    m_rows.clear();
    auto tmpl = com::oru::data::ComponentPrefabManager::Instance().LoadPrefab(manager::Param::PEOPLE_CREATE_ITEM);
    const auto& dungeons = value->ListDungeonWar();
    const bool empty = !dungeons || dungeons->empty();
    // Set before the grid check, so the tip is right even when no grid is wired.
    if (platform::Node* tip = viewTip.get()) tip->setActive(empty);
    if (empty || !grid) return;
    for (const auto& dungeon : *dungeons) {
        if (!dungeon) continue;
        auto* row = manager::Utils::getInst<PropleDungeonInfoScript>(tmpl, &grid->node());
        if (!row) continue;
        row->node().setName("Dungeon" + std::to_string(dungeon->Dungeon_id()));
        row->setParent(this);
        row->setResponse(dungeon);
        m_rows.emplace_back(row);
    }
    // One layout after the loop covers all new rows.
    grid->reposition();
}

void PropleDungeonListScript::OnSelectionDungeon(const msg::DungeonWarResponse& dungeon) {
    // The first argument picks the operation: 1 here, 0 for the list in _OnStart. The id is read
    // before OnBack because the dungeon belongs to a row of the closing screen.
    io::RequestFactory::SendPersonsDungeonRequest(1, 0, dungeon.Dungeon_id(), 0);
    OnBack();
}

}  // namespace com::varn::pve
