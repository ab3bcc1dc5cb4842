#pragma once
// The newer bag screens opened through the scene manager: the equipment screen under the bag's
// id once the screen table names its template, and the bag page.

#include "BagFixtures.h"

#include "game/GeneralCore.h"
#include "items/NewBagScreens.h"
#include "items/PackageDrawer.h"
#include "startup/ScenePrefabManager.h"

namespace tk::test {

using com::varn::items::NewPackageBagViewer;
using com::varn::items::NewPackageItem_Bag;
using com::varn::items::NewPackageViewer;
using com::varn::items::PackageEquipmentViewer;
namespace cache = com::varn::data::cache;

inline constexpr const char* kNewPackageTemplate = "Prefabs/items/NewPackage";
inline constexpr const char* kNewPackageBagTemplate = "Prefabs/items/NewPackageBag";
inline constexpr std::int32_t kNewGeneralList = 5003;  // the component of the new general list

inline nlohmann::json bagFields(int type, int general, int instance, int index) {
    return {{"type", type}, {"general_id", general}, {"instance_id", instance}, {"index", index}};
}

class NewBagTest : public BagTest {
protected:
    // The screen table names the newer template for the bag's id.
    NewPackageViewer& openEquipment() {
        for (const auto& row : com::oru::data::ScenePrefabManager::Instance().rows())
            if (row && row->Id() == screens::kPackage) row->setPath(std::string(kNewPackageTemplate));
        auto* screen = sm->loadScene<NewPackageViewer>(screens::kPackage);
        EXPECT_NE(screen, nullptr);
        app->stepFrames(2);
        return *screen;
    }
    // The screen table names the bag page's template for the id the shop has in the built-in one.
    NewPackageBagViewer& openPage() {
        for (const auto& row : com::oru::data::ScenePrefabManager::Instance().rows())
            if (row && row->Id() == screens::kNewPackageBag) {
                row->setPath(std::string(kNewPackageBagTemplate));
                row->setComponentIds(std::make_shared<std::vector<std::int32_t>>(std::vector<std::int32_t>{kNewGeneralList}));
            }
        auto* page = sm->loadScene<NewPackageBagViewer>(screens::kNewPackageBag);
        EXPECT_NE(page, nullptr);
        app->stepFrames(2);
        return *page;
    }
    static bool shown(const platform::Component* c) { return c && c->node().activeInHierarchy(); }
    static std::vector<int> shownCells(const NewPackageBagViewer& page) {
        std::vector<int> out;
        for (int i = 0; i < PackageManager::maxPackBoxNum; ++i)
            if (page.cell(i) && page.cell(i)->node().activeSelf()) out.push_back(i);
        return out;
    }
    static std::vector<int> markers(const NewPackageViewer& s) {
        std::vector<int> out;
        for (int i = 0; i < NewPackageViewer::kSlots; ++i)
            if (s.spriteCanAddItem[static_cast<std::size_t>(i)]->node().activeSelf()) out.push_back(i);
        return out;
    }
    static std::string pagePath(int index) {
        return "UI Root/NewPackageBagView/List/Grid/" + PackageViewScript::NameConversion(index);
    }
};

}  // namespace tk::test
