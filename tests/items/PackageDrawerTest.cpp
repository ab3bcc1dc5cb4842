// The bag drawer and the body cell of the newer equipment screen, hosted under the UI root: the
// drawer's filters and icons, its scroll reset, the bag cache's notices and its closing, and a
// body cell holding and dropping an item widget.

#include "BagFixtures.h"

#include "items/PackageDrawer.h"
#include "platform/res/Templates.h"
#include "platform/ui/Panel.h"

namespace tk::test {
namespace {

using com::varn::items::PackageBag;
using com::varn::items::PackageCell;
namespace cache = com::varn::data::cache;

// The component finds its parts by the child names below, so the names in both places must agree.
// Eight cells of 74 make a row of 592, which fits the 600 wide clip, while the eight rows of 64
// cells are also 592 high against 400, so the list has something to scroll.
constexpr const char* kDrawer = R"({
  "name": "Drawer",
  "components": [{"class": "PackageBag", "fields": {
    "gridPackage": {"component": "List/Grid"}, "prefabPackageItemCell": "Prefabs/items/PackageCell",
    "spritePackageTypeIcon": {"component": "Icon"}, "panelList": {"node": "List"}, "MParnt": {"node": "Owner"}}}],
  "children": [
    {"name": "Owner"},
    {"name": "Icon", "components": [{"class": "UISprite"}]},
    {"name": "List", "components": [{"class": "UIPanel", "fields": {"clipping": 1, "clipSize": [600, 400, 0]}}],
     "children": [{"name": "Grid", "components": [{"class": "UIGrid", "fields": {"cellWidth": 74, "cellHeight": 74, "maxPerLine": 8}}]}]}
  ]
})";

// A body cell with its checkbox and collider on the same node. Index 4 is the number the owner
// must hear when the cell is touched, and the "Add" sprite is the hint of an empty cell.
constexpr const char* kCell = R"({
  "name": "Cell",
  "components": [{"class": "BoxCollider", "fields": {"size": [60, 60, 0]}},
                 {"class": "UICheckbox", "fields": {"startsChecked": false, "optionCanBeNone": true}},
                 {"class": "PackageCell", "fields": {"checkBox": {"component": ""}, "sirpteAddTip": {"component": "Add"},
                                                    "MParnt": {"node": "Owner"}, "Index": 4, "Type": 1}}],
  "children": [{"name": "Owner"}, {"name": "Add", "components": [{"class": "UISprite"}]}]
})";

// What the owner of a drawer or cell hears by name.
class OwnerProbe : public platform::Component {
    // Messages are delivered by these names, so each string must match the one the drawer or cell
    // sends; a misspelt one would leave the counters below at zero.
    TK_MESSAGES(OwnerProbe, platform::Component) {
        t.on("ClosePackageBag", &OwnerProbe::ClosePackageBag);
        t.on("OnActivatePackageCell", &OwnerProbe::OnActivatePackageCell);
    }
    int closed = 0;
    std::vector<int> touched;
    void ClosePackageBag() { ++closed; }
    void OnActivatePackageCell(int index) { touched.push_back(index); }
};

// Hosts a single component from a JSON template without the screen that normally owns it.
class PackageDrawerTest : public BagTest {
protected:
    // Writes the template, makes it under the UI root and puts a probe on its "Owner" child, which
    // the template names as MParnt. The probe comes back through the owner parameter and belongs
    // to the node, so it lives only as long as the hosted node.
    template <class T>
    T& host(const char* name, const char* json, OwnerProbe*& owner) {
        app->writeAsset(std::string("templates/test/") + name + ".json", json);
        platform::Node* made = app->templates().instantiate(std::string("test/") + name, app->scene().find("UI Root"));
        EXPECT_NE(made, nullptr);
        owner = &made->find("Owner")->addComponent<OwnerProbe>();
        // The probe is attached before this first frame, so it is there for whatever the component
        // sends from then on.
        app->stepFrames(1);
        return *made->getComponent<T>();
    }
    // The indices of the active cells in ascending order; a cell that does not exist is skipped
    // like a hidden one.
    static std::vector<int> shown(const PackageBag& d) {
        std::vector<int> out;
        for (int i = 0; i < PackageManager::maxPackBoxNum; ++i)
            if (d.cell(i) && d.cell(i)->node().activeSelf()) out.push_back(i);
        return out;
    }
};

TEST_F(PackageDrawerTest, FiltersShowTheirMatchingCellsAndNoticesRedrawTheCells) {
    // Three entries that tell the filters apart: filter 3 passes the two with single 1 in cells 2
    // and 7, and filter 2 also drops the one in 7, because it is goods. The one in cell 5 passes
    // neither.
    setBag({entry({.instance = 1, .index = 2, .single = 1}), entry({.instance = 2, .index = 7, .type = 0, .single = 1}),
            entry({.instance = 3, .index = 5, .type = 0, .single = 3})});
    OwnerProbe* owner = nullptr;
    PackageBag& d = host<PackageBag>("Drawer", kDrawer, owner);

    d.setPackageType(3);
    EXPECT_EQ(shown(d), (std::vector<int>{2, 7}));
    EXPECT_EQ(d.spritePackageTypeIcon->spriteName, "10714");
    EXPECT_EQ(d.cell(0)->node().name(), "pack-0");
    d.setPackageType(2);
    EXPECT_EQ(shown(d), (std::vector<int>{2}));
    EXPECT_EQ(d.spritePackageTypeIcon->spriteName, "10713");

    // Reopening on the first filter: back at the top, every cell shown, locked ones included.
    d.panelList->setLocalPosition({0, 300, 0});
    d.setPackageType(1);
    EXPECT_FLOAT_EQ(d.panelList->localPosition().y, 0.0f);
    // All 64 cells are back, and the last one, far beyond the unlocked count, shows its lock.
    EXPECT_EQ(shown(d).size(), 64u);
    EXPECT_EQ(back(*d.cell(63)), "lock");

    // Single notices: a removal empties its cell, an update redraws it.
    auto bag = PackageManager::instance().GetPackageItemByOwnerUserId(0);
    // The notice is handed to the drawer directly and the cached bag stays as it is, so only the
    // drawer's own handling can empty the cell.
    d.UpdateItem(std::make_shared<cache::package::GoodsItem>(entry({.instance = 3, .index = 5, .type = 0})),
                 cache::UpdateType::Remove);
    EXPECT_EQ(d.cell(5)->dataViewer(), nullptr);
    // A different instance for the same index: the cell follows the index of the notice and takes
    // the new entry.
    d.UpdateItem(std::make_shared<cache::package::GoodsItem>(entry({.instance = 9, .index = 5, .type = 0})),
                 cache::UpdateType::Update);
    ASSERT_NE(d.cell(5)->dataViewer(), nullptr);
    EXPECT_EQ(d.cell(5)->dataViewer()->Response()->InstanceID(), 9);

    // A whole new bag under the equipment filter is filtered again.
    d.setPackageType(2);
    // The old entry in cell 2 is not in the new bag, so both the filter result and the widget of
    // that cell must change.
    setBag({entry({.instance = 4, .index = 9, .single = 1})});
    d.UpdateItem(PackageManager::instance().GetPackageItemByOwnerUserId(0), cache::UpdateType::Update);
    EXPECT_EQ(shown(d), (std::vector<int>{9}));
    EXPECT_EQ(d.cell(2)->dataViewer(), nullptr);

    // Operation 2 is ignored, while 1 hides the drawer and tells the owner exactly once.
    d.OnPackageOperation(2);
    EXPECT_TRUE(d.node().activeSelf());
    EXPECT_EQ(owner->closed, 0);
    d.OnPackageOperation(1);
    EXPECT_FALSE(d.node().activeSelf());
    EXPECT_EQ(owner->closed, 1);
}

// While the cell holds an item its checkbox is off and activation is swallowed, so the owner hears
// a touch only when the cell is empty.
TEST_F(PackageDrawerTest, ABodyCellTakesTouchesOnlyWhileEmpty) {
    // An empty bag still counts as cached, which the check on the hint sprite at the end relies
    // on.
    setBag({});
    OwnerProbe* owner = nullptr;
    PackageCell& c = host<PackageCell>("Cell", kCell, owner);
    c.OnActivate(true);
    EXPECT_EQ(owner->touched, (std::vector<int>{4}));

    platform::Node* item = &c.node().createChild("item");
    c.setDataViewer(item);
    EXPECT_FALSE(c.checkBox->enabled());
    c.OnActivate(true);
    // Still the one touch from before the item was set.
    EXPECT_EQ(owner->touched.size(), 1u);

    c.setDataViewer(nullptr);
    EXPECT_TRUE(c.checkBox->enabled());
    EXPECT_FALSE(c.sirpteAddTip->node().activeSelf());  // empty with the bag cached
    // The item node is looked for only after a frame, so its removal may wait until the end of the
    // current one.
    app->stepFrames(1);
    EXPECT_EQ(c.node().find("item"), nullptr);
}

}  // namespace
}  // namespace tk::test
