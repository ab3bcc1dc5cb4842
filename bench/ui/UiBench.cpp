// One frame of UI work (the layout pass and building the draw list) for two
// screens: a scroll panel of 100 to 100,000 rows, and a screen of 300 widgets.
// Each reports its frame time as a share of the 33 ms budget of a 30 fps frame.

#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <cstdio>
#include <memory>
#include <string>

#include "platform/render/Atlas.h"
#include "platform/render/Renderer.h"
#include "platform/render/TextLayout.h"
#include "platform/ui/BoxCollider.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UISystem.h"
#include "support/TestApp.h"

using namespace platform;
using namespace platform::ui;

namespace {

// Both benchmarks build their node tree in a Screen, run one app step, then time layout() followed
// by buildDrawList() directly, so the rest of an app step stays out of the figures. Each iteration
// adds its wall time and its process CPU time to running sums, and report() divides these by the
// iteration count once the loop has ended. The renderer only records and the text measurer is a
// fixed one, so no real drawing is part of the cost.
constexpr double kBudgetSeconds = 0.033;

struct Screen {
    tk::test::TestApp t;
    render::RecordingRenderer renderer;
    render::FixedMeasurer measurer;
    render::AtlasLibrary atlases;
    std::unique_ptr<UISystem> ui;
    Node* root = nullptr;

    // The UISystem is created before the first node, and every node the benchmarks add hangs below
    // the root that carries the UIRoot.
    Screen() {
        t.app().setScreenSize(1280, 800);
        ui = std::make_unique<UISystem>(t.app(), renderer, measurer, atlases);
        root = &t.scene().createRoot("UI Root");
        root->addComponent<UIRoot>();
    }
    // The UISystem is built from the app, renderer, measurer and atlases, so it has to go before
    // them. Its place after them in the member list gives the same order.
    ~Screen() { ui.reset(); }

    // The size is passed as the node's local scale, and the name serves both the node and its
    // picture. Returning the node lets callers chain further components onto it.
    Node& sprite(Node& parent, const std::string& name, Vec3 pos, Vec3 size, int depth) {
        Node& n = parent.createChild(name);
        n.setLocalPosition(pos);
        n.setLocalScale(size);
        auto& s = n.addComponent<Sprite>();
        s.spriteName = name;
        s.depth = depth;
        return n;
    }
    Node& label(Node& parent, const std::string& text, Vec3 pos, int depth) {
        Node& n = parent.createChild("Label");
        n.setLocalPosition(pos);
        n.setLocalScale({22, 22, 1});
        auto& l = n.addComponent<Label>();
        l.text = text;
        l.depth = depth;
        l.lineWidth = 300;
        return n;
    }
};

// Process CPU time: on a shared machine the fairer figure, as real time also counts the
// moments the bench waits for a core.
double cpuNow() {
    timespec t{};
    // This clock adds up the CPU time of all threads in the process, so work spread over several
    // threads can exceed the wall time. Only differences between two readings are used.
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Call it after the timing loop, when the iteration count is final. The counters hold fractions
// while the printed line holds percentages: 0.33 s over 100 iterations is 3.3 ms per frame, a
// counter of 0.1 and 10.0% in print.
void report(benchmark::State& state, double seconds, double cpuSeconds, const char* what) {
    const double perFrame = seconds / static_cast<double>(state.iterations());
    const double perFrameCpu = cpuSeconds / static_cast<double>(state.iterations());
    state.counters["share_of_33ms"] = perFrame / kBudgetSeconds;
    state.counters["cpu_share_of_33ms"] = perFrameCpu / kBudgetSeconds;
    std::printf("%s: %.3f ms per frame (%.3f ms CPU), %.1f%% of the 33 ms budget (%.1f%% in CPU time)\n", what,
                perFrame * 1e3, perFrameCpu * 1e3, 100.0 * perFrame / kBudgetSeconds,
                100.0 * perFrameCpu / kBudgetSeconds);
}

void BM_ScrollPanel(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    Screen s;
    Node& view = s.root->createChild("View");
    auto& panel = view.addComponent<Panel>();
    panel.setClipping(Clipping::SoftClip);
    // With cells 60 high, a clip range 600 high shows about ten rows, however many the list holds.
    panel.setClipRange({0, 0, 600, 600});
    auto& sv = view.addComponent<ScrollView>();
    sv.restrictWithinPanel = false;
    Node& list = view.createChild("List");
    auto& grid = list.addComponent<Grid>();
    grid.cellHeight = 60;
    grid.maxPerLine = 1;
    grid.sorted = true;
    for (int i = 0; i < rows; ++i) {
        char name[16];
        // Names fall as i grows, from Row999999 down, so rows are created in reverse name order.
        // Even 100,000 rows end at Row900000, so the number keeps six digits and text order
        // matches numeric order.
        std::snprintf(name, sizeof name, "Row%06d", 999999 - i);
        Node& row = list.createChild(name);
        s.sprite(row, "500011", {}, {580, 56, 1}, 1).addComponent<BoxCollider>();
        s.label(row, "[ffcc00]第" + std::to_string(i) + "名[-] 玩家 Player" + std::to_string(i), {-200, 0, 0}, 2);
    }
    // One step before the clocks start keeps the work of the first frame out of the sums.
    s.t.step();
    double seconds = 0, cpuSeconds = 0;
    // Up and down over the first rows, so the window always shows rows whatever the list's length.
    int frame = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const double cpuStart = cpuNow();
        // Frames 0 to 99 move by +3 and frames 100 to 199 by -3, so the list travels 300 units,
        // five rows, and is back at its start after 200 frames.
        sv.moveRelative({0, (frame++ / 100) % 2 == 0 ? 3.0f : -3.0f, 0});
        s.ui->layout();
        benchmark::DoNotOptimize(s.ui->buildDrawList().commands.size());
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        cpuSeconds += cpuNow() - cpuStart;
    }
    // This extra draw list is built after the loop, so its cost is in neither sum.
    state.counters["drawn_commands"] = static_cast<double>(s.ui->buildDrawList().commands.size());
    const std::string what = "scroll panel with " + std::to_string(rows) + " rows";
    report(state, seconds, cpuSeconds, what.c_str());
}
BENCHMARK(BM_ScrollPanel)->Arg(100)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// The 100 cells hold two sprites and a label each, which makes the 300 widgets. Nothing changes
// between iterations, so this is the cost of a screen at rest.
void BM_Screen300Widgets(benchmark::State& state) {
    Screen s;
    Node& panelNode = s.root->createChild("Screen");
    panelNode.addComponent<Panel>().depth = 3;
    for (int i = 0; i < 100; ++i) {
        // Ten columns 120 apart and ten rows 70 apart: cell 37 is in column 7, row 3, at x = 840 -
        // 540 = 300 and y = 210 - 320 = -110.
        const Vec3 pos{static_cast<float>(i % 10) * 120 - 540, static_cast<float>(i / 10) * 70 - 320, 0};
        Node& cell = panelNode.createChild("Cell" + std::to_string(i));
        cell.setLocalPosition(pos);
        s.sprite(cell, "bg", {}, {110, 64, 1}, 0).getComponent<Sprite>()->type = 1;
        // The background name is shared by all cells, but each cell has its own icon name, from
        // 10000 to 10099.
        s.sprite(cell, std::to_string(10000 + i), {-30, 0, 0}, {40, 40, 1}, 1).addComponent<BoxCollider>();
        s.label(cell, "等级 " + std::to_string(i), {20, 0, 0}, 2);
    }
    s.t.step();
    double seconds = 0, cpuSeconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const double cpuStart = cpuNow();
        s.ui->layout();
        benchmark::DoNotOptimize(s.ui->buildDrawList().commands.size());
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        cpuSeconds += cpuNow() - cpuStart;
    }
    report(state, seconds, cpuSeconds, "screen with 300 widgets");
}
BENCHMARK(BM_Screen300Widgets)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
