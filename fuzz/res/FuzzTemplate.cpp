// The template reader: a layout file from outside (a downloaded screen's template) read under
// the nesting bound and placed into a headless scene with the client's platform and widget
// classes; placed copies are destroyed again. A bad template fails the placement with a reason
// and places nothing.
//
// Input: the template's JSON text.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "framework/widgets/WidgetClasses.h"
#include "platform/core/Log.h"
#include "platform/lang/JsonDepth.h"
#include "platform/res/Templates.h"
#include "platform/tween/TweenClasses.h"
#include "platform/ui/UIClasses.h"
#include "platform/world/WorldClasses.h"
#include "support/TestApp.h"

namespace {

struct Harness {
    tk::test::TestApp t;
    Harness() {
        auto& classes = t.classes();
        platform::ui::registerUIClasses(classes);
        platform::world::registerWorldClasses(classes);
        platform::tween::registerTweenClasses(classes);
        framework::registerWidgetClasses(classes);
    }
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    platform::Log::setConsole(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Harness* harness = new Harness();
    auto json = platform::lang::parseBoundedJson(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!json.is_object()) return 0;
    const platform::res::Template tmpl("Fuzz", std::move(json));
    auto& templates = harness->t.templates();
    platform::Node* node = templates.instantiate(tmpl, nullptr);
    if (!node && templates.lastError().empty()) std::abort();
    if (node) node->destroyNow();
    harness->t.step();
    return 0;
}
