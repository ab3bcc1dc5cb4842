/*
 * Builds a battle role from its record and model, then dresses it in the textures of its look. The
 * ModelManager::Load overloads only arrange arguments for _loadRole, which loads the model, places
 * it, adds the role's components and ends by starting an AIRoleLoader on the new node. The loader
 * takes the textures from one bundle or from single resources, binds them slot by slot to the
 * materials, then calls back and starts the role's own buffers. The steps run in that order within
 * one call, so the components and the loader's fields must be set before StartLoad().
 */
#include "battle/actors/AIRoleLoader.h"

#include <algorithm>
#include <set>

#include "battle/actors/AIBuffer.h"
#include "battle/actors/AIOrder.h"
#include "battle/actors/TGFC_Utils.h"
#include "battle/model/TempleteManager.h"
#include "framework/Logger.h"
#include "framework/TavRuntimeUtils.h"
#include "platform/core/App.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/render/Image.h"
#include "platform/res/Templates.h"
#include "startup/ResMgr.h"
#include "startup/ShaderHandler.h"

namespace com::oru::ai {

using manager::ModelManager;
using manager::ResMgr;
using manager::ResourceDef;
using platform::Node;
using platform::Vec3;

// Whole milliseconds since t, cut off and not rounded, so 1.9 ms reads as 1. The steady clock
// keeps changes of the system time out of the figure.
long long msSince(std::chrono::steady_clock::time_point t) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - t).count();
}

namespace {

// The name a texture asset carries: the last step of its path, without an extension.
std::string assetName(const platform::res::Asset& asset) {
    // The folder part goes first, so a dot in a folder name cannot cut the name short:
    // "art.v2/1232005.png" becomes "1232005.png" and then "1232005". Only the last extension is
    // dropped.
    std::string name = asset.path();
    if (auto slash = name.find_last_of('/'); slash != std::string::npos) name.erase(0, slash + 1);
    if (auto dot = name.find_last_of('.'); dot != std::string::npos) name.erase(dot);
    return name;
}

// Returns null after logging when the bytes are not a readable PNG; callers treat that like a
// texture that was not found.
std::shared_ptr<const platform::render::Image> decode(const platform::res::TextureAsset& asset) {
    auto image = std::make_shared<platform::render::Image>();
    std::string error;
    if (!platform::render::loadPngFromMemory(asset.bytes().data(), asset.bytes().size(), *image, &error)) {
        platform::Log::warning("AIRoleLoader: texture " + asset.path() + " does not decode: " + error);
        return nullptr;
    }
    return image;
}

}  // namespace

// ---- AIRoleLoader

std::string AIRoleLoader::textureName(int prefabId, int textureIndex, int slotTextureId) {
    // Model 123 with look 2 and slot 5 gives 1230000 + 2000 + 5, the name "1232005". The sum is
    // done in long long because a model id from 214749 up, times 10000, no longer fits a 32-bit
    // int.
    return std::to_string(static_cast<long long>(prefabId) * 10000 + static_cast<long long>(textureIndex) * 1000 +
                          slotTextureId);
}

long long AIRoleLoader::elapsedMs() const { return msSince(before); }

// Call it after the loader's public fields are filled in. The textures are bound and onLoaded has
// run by the time it returns.
void AIRoleLoader::StartLoad() {
    before = std::chrono::steady_clock::now();
    loadTexture();
}

void AIRoleLoader::ChangeTexture(int textureIndex) {
    if (textureIndex == TextureIndex) return;
    TextureIndex = textureIndex;
    loadTexture();
}

// The place of the model's own resource row decides where the textures come from. A model without
// a row takes the bundle route.
void AIRoleLoader::loadTexture() {
    AIModelSkin* skin = _Host()->_Skin();
    auto row = ResMgr::GetItem(ModelManager::modelResId(PrefabId));
    if (row && row->positionType == manager::ResourcePositionType::Resources)
        loadFromResources(skin);
    else
        loadFromBundle(skin);
}

// Works on the renderers' materials, not on the slot material itself, which serves only as a
// source of name and shader. The match is by prefix, so a slot "body" also reaches a material
// "body (Instance)". Where one slot's name begins another's, both calls touch the same material
// and the later slot's texture stays.
void AIRoleLoader::bind(AIModelSkin& skin, const platform::render::Material& slotMaterial,
                        const std::shared_ptr<const platform::render::Image>& texture, bool rebind) {
    const platform::render::Shader* shader =
        rebind && slotMaterial.shader() ? ShaderHandler::FindShader(slotMaterial.shader()->name) : nullptr;
    // The slot material may be one of the renderers' own: take its name before anything changes.
    const std::string prefix = slotMaterial.name();
    // Renderer references can be empty and so can their material entries; both are passed over.
    for (const auto& ref : skin.renders) {
        auto* renderer = ref.get();
        if (!renderer) continue;
        for (const auto& m : renderer->materials) {
            if (!m || !m->name().starts_with(prefix)) continue;
            if (rebind) m->setShader(shader);
            m->setMainTexture(texture);
        }
    }
}

// One bundle holds the textures of all slots for this model and look, and each slot then finds its
// own by name. Missing resources do not stop the method: it still reaches complete().
void AIRoleLoader::loadFromBundle(AIModelSkin* skin) {
    const std::int64_t id = ModelManager::textureSetResId(PrefabId, TextureIndex);
    AIOrder* order = _Host()->_Order();
    // Recorded before the load, so the order knows the id even when the bundle has no row or fails
    // to load.
    if (order) order->AddResId(id);
    std::vector<std::shared_ptr<const platform::res::TextureAsset>> textures;
    // A bundle that does not load leaves every slot untextured; the resource manager says why.
    // The role's art comes with a resource update: until one brought the bundle's row, the role
    // keeps its template's look, which is no error.
    ResMgr* mgr = ResMgr::Instance();
    if (mgr && !mgr->GetItem(id)) {
        platform::Log::info("AIRoleLoader: texture bundle " + std::to_string(id) + " not downloaded");
    } else if (mgr) {
        if (auto assets = mgr->LoadAllAssets(id, {}, NeedCache)) {
            // A bundle may hold other kinds of assets; the cast keeps the textures only.
            for (const auto& a : *assets)
                if (auto t = std::dynamic_pointer_cast<const platform::res::TextureAsset>(a)) textures.push_back(t);
            if (textures.empty()) platform::Log::warning("AIRoleLoader: no textures in bundle " + std::to_string(id));
        }
    }
    if (skin && !skin->renders.empty()) {
        // materials and textureIds are paired by index. If one list is longer, its surplus entries
        // have no partner and are left alone.
        const std::size_t slots = std::min(skin->materials.size(), skin->textureIds.size());
        for (std::size_t i = 0; i < slots; ++i) {
            const auto& slot = skin->materials[i];
            if (!slot) continue;
            const std::string name = textureName(PrefabId, TextureIndex, skin->textureIds[i]);
            std::shared_ptr<const platform::render::Image> image;
            // The first texture with the right name ends the search, and only that one is decoded,
            // so the bundle's unused textures cost no decoding time.
            for (const auto& t : textures)
                if (assetName(*t) == name) {
                    image = decode(*t);
                    break;
                }
            // Silent when the bundle gave no textures at all; that case has been logged once above
            // and would otherwise repeat for each slot.
            if (!image && !textures.empty())
                platform::Log::warning("AIRoleLoader: bundle " + std::to_string(id) + " has no texture " + name);
            // Runs with a null image too, so the materials get their shader whether or not a
            // texture was found.
            bind(*skin, *slot, image, true);
        }
    }
    // The debug file log keeps these lines only while it is switched on.
    com::varn::manager::FileLogger::Add("---->create role texture cost time " + std::to_string(elapsedMs()) + " ms");
    com::varn::manager::FileLogger::Add("create role obj " + std::to_string(ImageId) + " cost time " +
                                        std::to_string(elapsedMs()) + " ms");
    complete();
}

// Here each slot's texture is a resource of its own, whose id is the look's set id plus the slot's
// number: set id 5000 and slot 3 load 5003. A slot that fails is logged and the next one is still
// tried.
void AIRoleLoader::loadFromResources(AIModelSkin* skin) {
    if (skin && !skin->renders.empty()) {
        ResMgr* mgr = ResMgr::Instance();
        AIOrder* order = _Host()->_Order();
        const std::size_t slots = std::min(skin->materials.size(), skin->textureIds.size());
        for (std::size_t i = 0; i < slots; ++i) {
            const auto& slot = skin->materials[i];
            if (!slot) continue;
            const std::int64_t id = ModelManager::textureSetResId(PrefabId, TextureIndex) + skin->textureIds[i];
            // One id per slot goes to the order, where the bundle route records a single id for
            // the whole set.
            if (order) order->AddResId(id);
            std::shared_ptr<const platform::render::Image> image;
            if (mgr) {
                auto loaded = mgr->Load(id, platform::res::AssetType::Texture, {}, false);
                if (auto t = std::dynamic_pointer_cast<const platform::res::TextureAsset>(loaded.asset))
                    image = decode(*t);
            }
            if (!image) platform::Log::warning("AIRoleLoader: texture " + std::to_string(id) + " not found");
            // No shader lookup on this route: the materials keep the shader they have and take
            // only the texture.
            bind(*skin, *slot, image, false);
        }
    }
    if (ResourceDef::IsFileLog)
        com::varn::manager::FileLogger::Add("---->create role texture cost time " + std::to_string(elapsedMs()) + " ms");
    complete();
}

// Both load routes end here, with or without a skin or textures, so a caller waiting on onLoaded
// hears back in each case. The callback comes before the buffers start, and a change of look runs
// both again.
void AIRoleLoader::complete() {
    AIHost* host = _Host();
    if (onLoaded) onLoaded(host->_Order());
    if (!HandleSelfBuffer) return;
    const auto& role = host->_Data()->_Data();
    // A role without a record or without a particle list has no permanent buffers to start.
    if (!role || !role->ParticleIds()) return;
    host->_BufferContainer()->HandleBuffer(*role->ParticleIds(), AIBufferType::Self, 0, 0, false, false);
}

}  // namespace com::oru::ai

// ---- the model manager's role building

namespace com::oru::manager {

using com::oru::ai::AIAnchor;
using com::oru::ai::AIData;
using com::oru::ai::AIGrid;
using com::oru::ai::AIHost;
using com::oru::ai::AIOrder;
using com::oru::ai::AIRoleLoader;
using com::oru::ai::AITeam;
using com::oru::ai::TGFC_Utils;
using platform::Node;
using platform::Vec3;

// Takes the world position and angles of the target point at the time of the call; the role does
// not follow that point later. This form has no onLoaded callback, so the caller works with the
// returned order.
AIOrder* ModelManager::Load(int configId, std::uint8_t textureIndex, Node* parent, Node* target, std::uint8_t teamId,
                            int grid, int instanceId, Response response, bool isGeneral, std::uint8_t enterState,
                            bool handleSelfBuffer, bool addShadow, bool needCache) {
    if (!target) {
        platform::Log::error("ModelManager.Load: role " + std::to_string(configId) + " has no target point");
        return nullptr;
    }
    return _loadRole(instanceId, configId, parent, target->position(), target->eulerAngles(), false, addShadow,
                     nullptr, std::move(response), teamId, textureIndex, grid, false, handleSelfBuffer, isGeneral,
                     enterState, needCache);
}

// Places the role at the parent's origin with no rotation, in local space. It belongs to no cell
// or instance (both 0) and carries no response.
AIOrder* ModelManager::Load(int imageId, Node* parent, bool addShadow, std::uint8_t textureIndex,
                            OnRoleLoaded onLoaed, bool rotateShadow, bool handleSelfBuffer, bool needCache,
                            std::uint8_t teamId) {
    return Load("", 0, imageId, parent, {}, {}, true, addShadow, std::move(onLoaed), nullptr, teamId, textureIndex, 0,
                rotateShadow, handleSelfBuffer, false, 2, needCache);
}

// The string argument is ignored; everything else goes to _loadRole unchanged.
AIOrder* ModelManager::Load(const std::string&, int instanceId, int imageId, Node* parent, Vec3 position,
                            Vec3 rotation, bool isLocal, bool addShadow, OnRoleLoaded onLoaed, Response response,
                            std::uint8_t teamId, std::uint8_t textureIndex, int grid, bool rotateShadow,
                            bool handleSelfBuffer, bool isGeneral, std::uint8_t enterState, bool needCache) {
    return _loadRole(instanceId, imageId, parent, position, rotation, isLocal, addShadow, std::move(onLoaed),
                     std::move(response), teamId, textureIndex, grid, rotateShadow, handleSelfBuffer, isGeneral,
                     enterState, needCache);
}

// Returns null when the parent, the role record, the resource manager or the model is missing, or
// when a kept model cannot be cloned. Past that point it gives back the new role's order, even if
// the shadow or textures fail. The onLoaed callback fires inside this call, before the caller has
// the returned pointer.
AIOrder* ModelManager::_loadRole(int instanceId, int imageId, Node* parent, Vec3 position, Vec3 rotation,
                                 bool isLocal, bool addShadow, OnRoleLoaded onLoaed, Response response,
                                 std::uint8_t teamId, std::uint8_t textureIndex, int grid, bool rotateShadow,
                                 bool handleSelfBuffer, bool isGeneral, std::uint8_t enterState, bool needCache) {
    const auto start = std::chrono::steady_clock::now();
    // Each figure counts from the start of the method, not from the step before: steps at 5 and 12
    // ms mean the second took 7.
    auto timing = [&](int step) {
        if (ResourceDef::IsFileLog)
            com::varn::manager::FileLogger::Add("---->load role " + std::to_string(step) + " imageId =" +
                                                std::to_string(imageId) + " cost time " +
                                                std::to_string(com::oru::ai::msSince(start)) + " ms");
    };
    if (!parent) {
        platform::Log::error("ModelManager.Load: role " + std::to_string(imageId) + " has no parent");
        return nullptr;
    }
    auto role = TempleteManager::Instance().LoadRole(imageId, false, true);
    timing(1);
    if (!role) return nullptr;

    // The image id names the role record, and the record names the model. Several image ids can
    // therefore share one model, and the resource ids below are built from modelId.
    const int modelId = role->ModelId();
    const std::int64_t model = modelResId(modelId);
    ResMgr* mgr = ResMgr::Instance();
    if (!mgr) return nullptr;
    auto loaded = mgr->Load(model, platform::res::AssetType::Template, std::to_string(modelId), needCache);
    Node* copy = loaded.copy.get();
    if (!copy) return nullptr;
    // A kept copy stays the template of later loads: the role is a copy of it.
    Node* obj = copy;
    // When the manager keeps the model, changing the copy itself would alter each later role made
    // from it. When it does not, the copy belongs to this call and becomes the role directly.
    if (mgr->isCached(model)) {
        platform::App* app = parent->scene().app();
        obj = app ? app->templates().clone(*copy, parent) : nullptr;
        if (!obj) {
            platform::Log::error("ModelManager.Load: model " + std::to_string(modelId) + " does not copy");
            return nullptr;
        }
    }
    obj->setActive(true);
    timing(2);

    // A clone is already under the parent, but an unkept copy gets there only now. It must happen
    // before the placing below, since local values are relative to the parent.
    obj->setParent(parent, false);
    if (isLocal) {
        obj->setLocalPosition(position);
        obj->setLocalEulerAngles(rotation);
    } else {
        obj->setPosition(position);
        obj->setEulerAngles(rotation);
    }
    const float scale = role->__isset.scale ? static_cast<float>(role->Scale()) : 1.0f;
    obj->setLocalScale(Vec3::one() * scale);

    auto& data = obj->addComponent<AIData>();
    data._Data(role);
    data.InstanceId = instanceId;
    // Copied and not moved, because the next statement still reads response.
    data._Response = response;
    data.BaseAttribute(makeBaseAttribute(response.get()));
    auto& gridPart = obj->addComponent<AIGrid>();
    gridPart.gridIndex = grid;
    gridPart.IsGeneral(isGeneral);
    gridPart.EnterState(enterState);
    auto& team = obj->addComponent<AITeam>();
    // Team id 0 means "not given" and leaves the component's own default, which the mirror test
    // below then reads.
    if (teamId != 0) team.teamId = teamId;
    timing(3);

    AIHost* host = data._Host();
    AIAnchor* anchor = host->_Anchor();
    // Mirroring needs the global switch, a defender and a record that does not refuse it; a record
    // with isMirror unset counts as willing.
    if (ResourceDef::_IsMirror && team.teamId == AITeam::TEAM_ID_DEFENDER &&
        (!role->__isset.isMirror || role->IsMirror())) {
        // Scale -1 on all axes plus a half turn about z flips only one axis: with angles 0 and
        // scale 1, (-1,-1,-1) combined with (-1,-1,1) gives (1,1,-1). The role is mirrored in
        // depth and stays upright.
        obj->setLocalScale(obj->localScale() * -1.0f);
        const Vec3 a = obj->localEulerAngles();
        obj->setLocalEulerAngles({a.x, a.y, a.z + 180});
        if (anchor) {
            // The same node may stand under several anchor indexes. Turning it twice would cancel
            // the scale flip, so each node is handled once.
            std::set<Node*> turned;
            for (const auto& ref : anchor->anchors) {
                Node* n = ref.get();
                if (!n || !turned.insert(n).second) continue;
                const Vec3 e = n->localEulerAngles();
                // This undoes the mirroring for whatever hangs on the anchor. From angles 0 the
                // two half turns and scale -1 give (-1,1,1); under the role's (1,1,-1) that makes
                // (-1,1,-1), a plain half turn about y.
                n->setLocalEulerAngles({e.x, e.y + 180, e.z + 180});
                n->setLocalScale(n->localScale() * -1.0f);
            }
        }
    }
    timing(4);

    // Anchor lists can be shorter than the shadow's index, so the size is checked before reading.
    Node* shadowAnchor = anchor && anchor->anchors.size() > static_cast<std::size_t>(AIAnchor::TI_SHADOW)
                             ? anchor->anchors[AIAnchor::TI_SHADOW].get()
                             : nullptr;
    if (addShadow && shadowAnchor) {
        // Loaded on first need and then reused for later roles. A failed load leaves it null, and
        // the next role with a shadow tries again.
        if (!shadowObj)
            shadowObj = std::dynamic_pointer_cast<const platform::res::Template>(com::oru::core::TavRuntimeUtils::LoadResource(
                ResourceDef::_ShadowPrefabPath, platform::res::AssetType::Template));
        platform::App* app = parent->scene().app();
        if (!shadowObj || !app) {
            platform::Log::warning(std::string("ModelManager.Load: no shadow template at ") +
                                   ResourceDef::_ShadowPrefabPath);
        } else {
            // The holder hangs on the role and copies the anchor's pose, which mirroring may
            // already have changed. The shadow can then use fixed local angles inside it.
            Node& holder = obj->createChild("ShadowParent");
            holder.setPosition(shadowAnchor->position());
            holder.setRotation(shadowAnchor->rotation());
            holder.setLocalScale(shadowAnchor->localScale());
            if (Node* shadow = app->templates().instantiate(*shadowObj, &holder, platform::res::Placement::at({}))) {
                shadow->setLocalPosition({});
                shadow->setLocalScale(Vec3::one());
                if (rotateShadow) {
                    TGFC_Utils::SetRenderQueue(*shadow, RenderQ_Shadow);
                    shadow->setLocalEulerAngles({-70, -50, -180});
                } else {
                    shadow->setLocalEulerAngles({-90, -90, 0});
                }
                if (auto* skin = host->_Skin()) skin->shadow = shadow;
            }
        }
    }
    timing(5);

    TGFC_Utils::SetLayer(*obj, parent->layer());
    timing(6);

    // The order has to exist before StartLoad(), because the loader records resource ids on it and
    // hands it to onLoaded.
    auto& order = obj->addComponent<AIOrder>();
    order.AddResId(model);
    auto& loader = obj->addComponent<AIRoleLoader>();
    loader.onLoaded = std::move(onLoaed);
    loader.PrefabId = modelId;
    loader.ImageId = imageId;
    loader.TextureIndex = textureIndex;
    loader.NeedCache = needCache;
    loader.IsAddShadow = addShadow;
    loader.RotateShadow = rotateShadow;
    loader.HandleSelfBuffer = handleSelfBuffer;
    // Must stay last: it reads the fields set above and may run the caller's callback at once.
    loader.StartLoad();
    return &order;
}

}  // namespace com::oru::manager
