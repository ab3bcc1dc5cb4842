#pragma once
// Shaders are names (data keys) mapped to our draw modes; materials carry a
// shader, a main texture, a colour, a render queue and named properties.

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Math.h"
#include "platform/render/DrawList.h"
#include "platform/render/Image.h"

namespace platform::render {

struct Shader {
    std::string name;
    DrawMode mode = DrawMode::Normal;
    int renderQueue = 3000;
};

// The shaders the templates name. Unknown names give none. Besides the UI's shaders it knows
// those of the 3D content: "Unlit/Texture", the particle shaders "Particles/Additive" and
// "Particles/Alpha Blended" with their "Mobile/" forms, "KW/UnlitCutoutEtcHalf" and
// "Custom/UnlitAlphaAdv".
class ShaderRegistry {
public:
    ShaderRegistry();
    const Shader* find(std::string_view name) const;
    // The grey twin of a colour UI shader and back; others give themselves.
    const Shader* grayTwin(const Shader* shader) const;
    const Shader* colorTwin(const Shader* shader) const;
    void add(Shader shader);

private:
    std::map<std::string, Shader, std::less<>> m_shaders;
};

using Matrix4 = std::array<float, 16>;

class Material {
public:
    explicit Material(const Shader* shader = nullptr) : m_shader(shader) {}

    const std::string& name() const { return m_name; }
    void setName(std::string name) { m_name = std::move(name); }
    const Shader* shader() const { return m_shader; }
    void setShader(const Shader* shader) { m_shader = shader; }
    // The shader that loaded content brings along under `name`: the material keeps its own
    // copy, which draws as a normal shader until the material is bound to the running
    // registry's shader of that name.
    void setLoadedShader(std::string name);
    const std::shared_ptr<const Image>& mainTexture() const { return m_texture; }
    void setMainTexture(std::shared_ptr<const Image> texture) { m_texture = std::move(texture); }
    Color color() const { return m_color; }
    void setColor(Color c) { m_color = c; }
    // The material's own queue, else its shader's.
    int renderQueue() const;
    void setRenderQueue(int queue) { m_queue = queue; }

    void setFloat(const std::string& property, float value) { m_floats[property] = value; }
    std::optional<float> getFloat(const std::string& property) const;
    void setMatrix(const std::string& property, const Matrix4& m) { m_matrices[property] = m; }
    std::optional<Matrix4> getMatrix(const std::string& property) const;

    // Grey when its shader draws grey or its "_Gray" property is set.
    DrawMode drawMode() const;

private:
    std::string m_name;
    const Shader* m_shader = nullptr;
    std::shared_ptr<const Shader> m_loadedShader;
    std::shared_ptr<const Image> m_texture;
    Color m_color;
    std::optional<int> m_queue;
    std::map<std::string, float> m_floats;
    std::map<std::string, Matrix4> m_matrices;
};

}  // namespace platform::render
