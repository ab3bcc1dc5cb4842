/*
 * Ties the class and field names that templates use to the C++ types and members behind them. A
 * single call fills the given table, one chain per class, in which add names the class and each
 * field call pairs a text name with a member pointer. The text is what content refers to: a C++
 * member can be renamed freely while its string stays, but changing a string breaks the templates
 * that use it.
 */
#include "platform/world/WorldClasses.h"

#include "platform/world/Animation.h"
#include "platform/world/Camera3D.h"
#include "platform/world/Contacts.h"
#include "platform/world/WorldFields.h"
#include "platform/world/Particles.h"
#include "platform/world/Physics.h"
#include "platform/world/Renderer3D.h"

namespace platform::world {

void registerWorldClasses(res::ComponentClasses& classes) {
    // The template name is "Camera" although the type is Camera3D, so the two must not be assumed
    // equal.
    classes.add<Camera3D>("Camera")
        .field("fieldOfView", &Camera3D::fieldOfView)
        .field("nearClipPlane", &Camera3D::nearClipPlane)
        .field("farClipPlane", &Camera3D::farClipPlane)
        .field("orthographic", &Camera3D::orthographic)
        .field("orthographicSize", &Camera3D::orthographicSize)
        .field("depth", &Camera3D::depth)
        .field("cullingMask", &Camera3D::cullingMask);
    // Both values are in the node's local units: a size of 2 on a node scaled by 3 makes a box 6
    // world units wide.
    classes.add<BoxCollider3D>("BoxCollider3D").field("center", &BoxCollider3D::center).field("size", &BoxCollider3D::size);
    classes.add<ContactArea>("ContactArea");
    // Height, width and materials are inherited from Renderer3D but listed for each renderer class
    // that offers them; a new shared field has to be added to each chain.
    classes.add<MeshRenderer>("MeshRenderer")
        .field("height", &MeshRenderer::height)
        .field("width", &MeshRenderer::width)
        .field("materials", &MeshRenderer::materials);
    classes.add<SkinnedMeshRenderer>("SkinnedMeshRenderer")
        .field("height", &SkinnedMeshRenderer::height)
        .field("width", &SkinnedMeshRenderer::width)
        .field("materials", &SkinnedMeshRenderer::materials);
    classes.add<Animation>("Animation")
        .field("defaultClip", &Animation::defaultClip)
        .field("playAutomatically", &Animation::playAutomatically)
        .field("clips", &Animation::clips);
    // Registered by name alone; no field is set through this entry.
    classes.add<Animator>("Animator");
    classes.add<ParticleSystem>("ParticleSystem")
        .field("startSize", &ParticleSystem::startSize)
        .field("startSpeed", &ParticleSystem::startSpeed)
        .field("startLifetime", &ParticleSystem::startLifetime)
        .field("startDelay", &ParticleSystem::startDelay)
        .field("duration", &ParticleSystem::duration)
        .field("loop", &ParticleSystem::loop)
        .field("maxParticles", &ParticleSystem::maxParticles)
        .field("emissionRate", &ParticleSystem::emissionRate)
        .field("playOnAwake", &ParticleSystem::playOnAwake);
    // No height or width here: WorldView::fill skips particle renderers, so the placeholder
    // figure's size does not matter to them.
    classes.add<ParticleSystemRenderer>("ParticleSystemRenderer")
        .field("lengthScale", &ParticleSystemRenderer::lengthScale)
        .field("velocityScale", &ParticleSystemRenderer::velocityScale)
        .field("meshes", &ParticleSystemRenderer::meshes)
        .field("materials", &ParticleSystemRenderer::materials);
    classes.add<ParticleEmitter>("ParticleEmitter")
        .field("emit", &ParticleEmitter::emit)
        .field("minEnergy", &ParticleEmitter::minEnergy)
        .field("maxEnergy", &ParticleEmitter::maxEnergy)
        .field("minEmission", &ParticleEmitter::minEmission)
        .field("maxEmission", &ParticleEmitter::maxEmission);
}

}  // namespace platform::world
