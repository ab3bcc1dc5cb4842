#pragma once
// Runtime helpers: built-in resources by mapped path, layers of node trees,
// listing nodes and components, the digit test, one-shot sounds at the
// listener, and little-endian readers of numbers and strings from a stream.

#include <cstdint>
#include <functional>
#include <istream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/core/Handle.h"
#include "platform/core/Node.h"
#include "platform/core/Seam.h"
#include "platform/res/Resources.h"

namespace com::oru::core {

// The player's sound setting, as the one-shot sounds follow it.
class ISoundSwitch {
public:
    virtual ~ISoundSwitch() = default;
    virtual bool soundOn() = 0;
};

class TavRuntimeUtils {
public:
    // The built-in resource at the path after the resource path map; null when missing.
    static std::shared_ptr<const platform::res::Asset> LoadResource(std::string_view path, platform::res::AssetType type);
    static std::shared_ptr<const platform::res::TextAsset> LoadTextResource(std::string_view path);

    // Stops at a node that already has the layer (its children keep theirs).
    static void SetLayer(platform::Node& obj, int layer) { obj.setLayerRecursive(layer); }
    static void SetLayer(platform::Node& obj, const platform::Node& parent) {
        if (obj.layer() != parent.layer()) obj.setLayerRecursive(parent.layer());
    }
    static int GetLayerMask(std::string_view layerName);
    // The engine's data folder up to, not including, its last "/" (the whole
    // path when it has none); empty without a client app.
    static std::string getProjectPath();
    // Each element as a texture, null where it is none; none for no array.
    static std::optional<std::vector<std::shared_ptr<const platform::res::TextureAsset>>> Objs2Textures(
        const std::vector<std::shared_ptr<const platform::res::Asset>>* objs);
    static void ClearChildren(platform::Node& t) { t.destroyChildren(); }
    static int SortByName(const platform::Node& a, const platform::Node& b) { return a.name().compare(b.name()); }

    // True and the number for a text of digits only; false and -1 otherwise,
    // also for digits that do not fit a 32-bit number.
    static bool isNumberic(std::string_view text, int& number);

    // The node and all its descendants, breadth first, the node first.
    static std::vector<platform::Node*> ListChildren(platform::Node& t) { return t.subtreeBreadthFirst(); }
    template <class T>
    static std::vector<T*> ListComponents(platform::Node& t, bool recursive) {
        std::vector<T*> out;
        if (!recursive) return t.getComponents<T>();
        for (platform::Node* n : ListChildren(t))
            for (T* c : n->getComponents<T>()) out.push_back(c);
        return out;
    }
    template <class T>
    static T* findParent(const platform::Node& t, int maxStep) {
        return t.findInParents<T>(maxStep);
    }
    template <class T>
    static bool IsDefault(const T& value) {
        return value == T{};
    }

    // One public property of a class, in the order the class lists them, as Clone walks it:
    // copy reads it from one object and writes it into another; empty when it has no setter.
    template <class T>
    struct ClonedProperty {
        std::function<void(const T& from, T& to)> copy;
    };
    template <class T, class G, class S>
    static ClonedProperty<T> property(G (T::*get)() const, void (T::*set)(S)) {
        return {[get, set](const T& from, T& to) { (to.*set)((from.*get)()); }};
    }
    template <class T>
    static ClonedProperty<T> readOnly() {
        return {};
    }
    // A new object of the class (made by its constructor without arguments) with the
    // properties of `object` copied in list order, up to the first that has no setter.
    template <class T>
    static std::unique_ptr<T> Clone(const T& object, const std::vector<ClonedProperty<T>>& properties) {
        auto copy = std::make_unique<T>();
        for (const auto& p : properties) {
            if (!p.copy) break;
            p.copy(object, *copy);
        }
        return copy;
    }

    // The sound switch of the settings (the sound controller's); without one sound is on.
    static inline platform::Seam<ISoundSwitch> soundSwitch{"TavRuntimeUtils.soundSwitch"};
    // The listener playSound last found or made.
    static inline platform::ComponentRef<platform::audio::AudioListener> mListener;
    // Plays the built-in clip "Audio/<audioId>" once at the listener; soundType is not used.
    static void playSound(int soundType, float volume, int audioId);

    // Little-endian; none when the stream ends early (or the count is negative).
    static std::optional<std::int32_t> readInt(std::istream& in);
    static std::optional<std::int64_t> readLong(std::istream& in);
    static std::optional<std::string> readString(std::istream& in);
};

}  // namespace com::oru::core
