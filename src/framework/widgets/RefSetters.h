#pragma once
// Setters through a screen's references to its widgets: a reference to nothing is left alone.

#include <string>

#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/core/Node.h"
#include "platform/ui/Label.h"

namespace com::varn::manager {

inline void setActive(platform::Node* node, bool on) {
    if (node) node->setActive(on);
}
inline void setActive(platform::Component* c, bool on) {
    if (c) c->node().setActive(on);
}
template <class T>
void setActive(const platform::ComponentRef<T>& c, bool on) {
    if (T* comp = c.get()) comp->node().setActive(on);
}
inline void setActive(const platform::NodeRef& n, bool on) {
    if (platform::Node* node = n.get()) node->setActive(on);
}
inline void setText(const platform::ComponentRef<platform::ui::Label>& l, const std::string& text) {
    if (auto* label = l.get()) label->setText(text);
}
inline void setColor(const platform::ComponentRef<platform::ui::Label>& l, platform::Color c) {
    if (auto* label = l.get()) label->setColor(c);
}
// Text a player wrote (a name, a declaration, an announcement): never read as mark-up, so its
// colour codes colour nothing.
inline void setPlayerText(platform::ui::Label* label, const std::string& text) {
    if (!label) return;
    label->markup = false;
    label->setText(text);
}
inline void setPlayerText(const platform::ComponentRef<platform::ui::Label>& l, const std::string& text) {
    setPlayerText(l.get(), text);
}

}  // namespace com::varn::manager
