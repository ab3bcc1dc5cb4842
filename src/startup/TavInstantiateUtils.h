#pragma once
// Copies of live objects under a parent with a local placement, and objects made by class name.
// Making by name only ever makes a class registered for templates: a name from data reaches
// nothing else.

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/core/Component.h"
#include "platform/core/Log.h"
#include "platform/core/Math.h"
#include "platform/core/Node.h"
#include "platform/res/ComponentClasses.h"

namespace com::oru::utils {

class TavInstantiateUtils {
public:
    static constexpr std::string_view defaultLayerName = "Default";

    // A copy of `obj` under `parent` at the local position, scale and rotation; with
    // `syncLayer` a copy on another layer than the parent's takes the parent's layer (down its
    // tree, stopping at objects already on it). Null when the copy fails.
    static platform::Node* Instantiate(platform::Node& parent, const platform::Node& obj);
    static platform::Node* Instantiate(platform::Node& parent, const platform::Node& obj, platform::Vec3 localPosition,
                                       platform::Vec3 localScale);
    static platform::Node* Instantiate(platform::Node& parent, const platform::Node& obj, platform::Vec3 localPosition,
                                       platform::Vec3 localScale, platform::Quat localRotation);
    static platform::Node* Instantiate(platform::Node& parent, const platform::Node& obj, platform::Vec3 localPosition,
                                       platform::Vec3 localScale, platform::Quat localRotation, bool syncLayer);

    // The copy's component T, null when the copy has none (the copy stays).
    template <class T, class... Args>
    static T* InstantiateGetComponent(platform::Node& parent, const platform::Node& obj, Args... placement) {
        platform::Node* copy = Instantiate(parent, obj, placement...);
        return copy ? copy->getComponent<T>() : nullptr;
    }

    // With an assembly name: an object of the template class `clsName` from `classes` (this
    // program's one assembly), null when no such class is registered; one that is not a T is
    // an error (logged, null). Without one: a new T.
    template <class T>
    static std::unique_ptr<T> InstanceClass(const platform::res::ComponentClasses& classes, std::string_view clsName,
                                            std::string_view assemblyName = {}) {
        if (assemblyName.empty()) return std::make_unique<T>();
        const platform::res::ClassDef* def = classes.find(clsName);
        if (!def) {
            platform::Log::warning("InstanceClass: no class " + std::string(clsName) + " in " + std::string(assemblyName));
            return nullptr;
        }
        if constexpr (std::is_base_of_v<platform::Component, T>) {
            std::unique_ptr<platform::Component> made = def->create();
            if (auto* t = dynamic_cast<T*>(made.get())) {
                made.release();
                return std::unique_ptr<T>(t);
            }
        }
        platform::Log::error("InstanceClass: " + std::string(clsName) + " is not of the asked type");
        return nullptr;
    }
};

}  // namespace com::oru::utils
