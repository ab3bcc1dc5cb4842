#pragma once
// Re-binds materials to the running engine's shaders by name, with a cache of shaders by name.
// Loaded content names its shaders; before it is shown its materials are bound to the engine's
// shader of the same name, particle materials to the mobile particle shaders on Android and
// to the full ones elsewhere. The handler looks up in the shader library installed in its seam
// (the composition root installs the client App's); without one it finds nothing.

#include <map>
#include <string>
#include <string_view>

#include "platform/core/Seam.h"

namespace platform {
class App;
class Node;
namespace render {
class Material;
struct Shader;
}  // namespace render
}  // namespace platform

class ShaderHandler {
public:
    using ShaderMap = std::map<std::string, const platform::render::Shader*, std::less<>>;

    // The shaders of one App, with the cache of shaders by name; the cache lives as long as
    // the library and points into that App's shaders.
    class Library {
    public:
        explicit Library(platform::App& app) : m_app(app) {}
        platform::App& app() const { return m_app; }
        ShaderMap& cache() { return m_cache; }

    private:
        platform::App& m_app;
        ShaderMap m_cache;
    };
    static inline platform::Seam<Library> library{"ShaderHandler.library"};

    static constexpr std::string_view ShaderNameParticles = "Particles";
    static constexpr std::string_view ShaderNameMobileParticles = "Mobile/Particles";
    static constexpr std::string_view ShaderNameMobileTemp = "Mobile/{0}";
    // The shaders that the battle's buffer effects swap in and out.
    static constexpr std::string_view SDN_1 = "KW/UnlitCutoutEtcHalf";
    static constexpr std::string_view SDN_2 = "Custom/UnlitAlphaAdv";

    // A cached shader, else the engine's of that name (cached when found); null when neither
    // has it, and then it is asked again next time.
    static const platform::render::Shader* FindShader(std::string_view name);
    // Puts a shader into the cache unless the name is there (nothing without a library). The
    // shader must live as long as the library.
    static void AddShader(std::string name, const platform::render::Shader* shader);

    // Binds the material to the engine's shader of its shader's name (null when the engine
    // has none). A material without a shader has no name to look up and is left alone.
    static void ReplaceShader(platform::render::Material& mat);
    // Every material of every renderer in the tree of `o`.
    static void ReplaceShader(platform::Node& o);
    // The main material of every renderer in the tree of `o`, except disabled particle
    // renderers.
    static void ReplaceParticleShader(platform::Node& o);

    // The cached shaders; none without a library.
    static const ShaderMap& shaders();
};
