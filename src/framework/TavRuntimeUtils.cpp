/*
 * Loads built-in resources through the path map, plays one-shot clips and reads little-endian
 * values from a stream. Whatever needs resources or the scene asks clientApp() first and gives an
 * empty result, or does nothing, when there is no app. playSound keeps its listener in mListener
 * between calls, and readString relies on readInt for its length prefix.
 */
#include "framework/TavRuntimeUtils.h"

#include "platform/core/App.h"
#include "platform/core/Scene.h"
#include "platform/ui/UIRoot.h"
#include "platform/core/Layers.h"
#include "startup/ClientApp.h"
#include "startup/ResPathMgr.h"

namespace com::oru::core {

std::shared_ptr<const platform::res::Asset> TavRuntimeUtils::LoadResource(std::string_view path,
                                                                         platform::res::AssetType type) {
    platform::App* app = clientApp();
    if (!app) return nullptr;
    auto& resources = app->resources();
    return resources.load(com::oru::manager::ResPathMgr::Instance().GetResPath(resources, path), type);
}

std::shared_ptr<const platform::res::TextAsset> TavRuntimeUtils::LoadTextResource(std::string_view path) {
    // The cast gives null both for a missing resource and for one that is not text, so callers
    // cannot tell the two apart.
    return std::dynamic_pointer_cast<const platform::res::TextAsset>(LoadResource(path, platform::res::AssetType::Text));
}

namespace {
bool usable(const platform::audio::AudioListener* l) { return l && l->enabled() && l->node().activeInHierarchy(); }
}  // namespace

void TavRuntimeUtils::playSound(int, float volume, int audioId) {
    if (soundSwitch && !soundSwitch->soundOn()) return;
    platform::App* app = clientApp();
    if (!app) return;
    if (!usable(mListener.get())) {
        // Noted before the search, because a listener that is merely disabled or inactive must not
        // lead to a second one being added; only an empty reference lets the UI camera's node
        // receive a new listener.
        const bool hadOne = static_cast<bool>(mListener);
        platform::audio::AudioListener* found = nullptr;
        for (platform::Node* root : app->scene().roots()) {
            for (auto* l : root->getComponentsInChildren<platform::audio::AudioListener>(true))
                if (usable(l)) {
                    found = l;
                    break;
                }
            // The break above leaves only this root's components; this one ends the walk over the
            // roots.
            if (found) break;
        }
        if (found) {
            mListener = found;
        } else if (!hadOne) {
            platform::ui::UICamera* cam = nullptr;
            for (platform::Node* root : app->scene().roots())
                if ((cam = root->getComponentInChildren<platform::ui::UICamera>(false))) break;
            if (cam) mListener = &cam->node().addComponent<platform::audio::AudioListener>();
        }
    }
    platform::audio::AudioListener* listener = mListener.get();
    // Tested again because the search may have ended with neither a usable listener nor a camera
    // to put one on.
    if (!usable(listener)) return;
    auto* system = platform::audio::AudioSystem::find(*listener);
    if (!system || !system->clips()) return;
    const std::string path = com::oru::manager::ResPathMgr::Instance().GetResPath(
        app->resources(), "Audio/" + std::to_string(audioId));
    auto clip = system->clips()->get(path);
    if (!clip) return;
    platform::audio::AudioSource::get(listener->node()).playOneShot(clip, volume);
}

int TavRuntimeUtils::GetLayerMask(std::string_view layerName) {
    int layer = platform::Layers::nameToLayer(std::string(layerName));
    // Only 0 to 31 can be shifted into a 32-bit mask. Layer 5 gives 32; layer 31 sets the sign
    // bit, so its mask is a negative int.
    if (layer < 0 || layer > 31) return 0;
    return static_cast<int>(1u << layer);
}

std::string TavRuntimeUtils::getProjectPath() {
    platform::App* app = clientApp();
    if (!app) return {};
    const std::string path = app->engineDataFolder().generic_string();
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(0, slash);
}

std::optional<std::vector<std::shared_ptr<const platform::res::TextureAsset>>> TavRuntimeUtils::Objs2Textures(
    const std::vector<std::shared_ptr<const platform::res::Asset>>* objs) {
    if (!objs) return std::nullopt;
    std::vector<std::shared_ptr<const platform::res::TextureAsset>> out;
    out.reserve(objs->size());
    // A failed cast still adds its null, so positions in the result match those in the input.
    for (const auto& o : *objs) out.push_back(std::dynamic_pointer_cast<const platform::res::TextureAsset>(o));
    return out;
}

bool TavRuntimeUtils::isNumberic(std::string_view text, int& number) {
    number = -1;
    if (text.empty()) return false;
    std::int64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
        // Tested after each digit, so the 64-bit value cannot overflow however long the text is.
        // "2147483648" fails here on its last digit and number stays -1.
        if (value > 2147483647LL) return false;
    }
    number = static_cast<int>(value);
    return true;
}

std::optional<std::int32_t> TavRuntimeUtils::readInt(std::istream& in) {
    unsigned char b[4];
    if (!in.read(reinterpret_cast<char*>(b), 4)) return std::nullopt;
    // The top byte is widened to unsigned before the shift, since 24 places would push a byte of
    // 128 or more into the sign bit of an int. Bytes 1, 2, 0, 0 give 513.
    std::uint32_t v = b[0] | (b[1] << 8) | (b[2] << 16) | (static_cast<std::uint32_t>(b[3]) << 24);
    return static_cast<std::int32_t>(v);
}

std::optional<std::int64_t> TavRuntimeUtils::readLong(std::istream& in) {
    unsigned char b[8];
    if (!in.read(reinterpret_cast<char*>(b), 8)) return std::nullopt;
    std::uint64_t v = 0;
    for (int i = 7; i >= 0; --i) v = (v << 8) | b[i];
    return static_cast<std::int64_t>(v);
}

std::optional<std::string> TavRuntimeUtils::readString(std::istream& in) {
    auto count = readInt(in);
    // A count of zero is valid and gives an empty string, not nullopt.
    if (!count || *count < 0) return std::nullopt;
    std::string text;
    // Read in pieces, so a huge count in a short stream allocates only what arrives.
    constexpr std::int32_t kPiece = 64 * 1024;
    std::int32_t left = *count;
    while (left > 0) {
        // A count of 150000 is read as pieces of 65536, 65536 and 18928 bytes.
        std::int32_t n = left < kPiece ? left : kPiece;
        std::size_t at = text.size();
        text.resize(at + static_cast<std::size_t>(n));
        if (!in.read(text.data() + at, n)) return std::nullopt;
        left -= n;
    }
    return text;
}

}  // namespace com::oru::core
