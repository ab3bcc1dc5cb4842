/*
 * Clones an object under a parent and gives the copy its local placement and layer. The shorter
 * overloads fill in defaults and end in the last one, which does the work.
 */
#include "startup/TavInstantiateUtils.h"

#include "platform/core/App.h"

namespace com::oru::utils {

using platform::Node;
using platform::Quat;
using platform::Vec3;

Node* TavInstantiateUtils::Instantiate(Node& parent, const Node& obj) {
    // Defaults are zero position, unit scale, no rotation and layer sync on.
    return Instantiate(parent, obj, Vec3{}, Vec3::one(), Quat::identity(), true);
}

Node* TavInstantiateUtils::Instantiate(Node& parent, const Node& obj, Vec3 localPosition, Vec3 localScale) {
    return Instantiate(parent, obj, localPosition, localScale, Quat::identity(), true);
}

Node* TavInstantiateUtils::Instantiate(Node& parent, const Node& obj, Vec3 localPosition, Vec3 localScale,
                                       Quat localRotation) {
    return Instantiate(parent, obj, localPosition, localScale, localRotation, true);
}

Node* TavInstantiateUtils::Instantiate(Node& parent, const Node& obj, Vec3 localPosition, Vec3 localScale,
                                       Quat localRotation, bool syncLayer) {
    platform::App* app = parent.scene().app();
    // A parent whose scene has no app has no template store to clone with.
    if (!app) return nullptr;
    Node* copy = app->templates().clone(obj, &parent);
    if (!copy) return nullptr;
    // The placement is set after cloning, so it replaces whatever the copy took from `obj`.
    copy->setLocalPosition(localPosition);
    copy->setLocalScale(localScale);
    copy->setLocalRotation(localRotation);
    if (syncLayer && copy->layer() != parent.layer()) copy->setLayerRecursive(parent.layer());
    return copy;
}

}  // namespace com::oru::utils
