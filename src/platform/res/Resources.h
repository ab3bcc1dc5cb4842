#pragma once
// Built-in resources by path, under one or more resource roots (the source
// tree's assets/ by default).
//
// Paths are written without extension, "/"-separated, and matched without
// regard to case ("UI/Icon" and "Ui/icon" are the same resource):
//   template  "Prefabs/Manager"  -> <root>/templates/Prefabs/Manager.json
//   text      "json/World"       -> <root>/json/World.{txt,json,bytes,xml,csv}
//   texture   "Ui/101"           -> <root>/Ui/101.{png,jpg,jpeg}
// Roots are searched in order. A missing resource or one of another type gives
// none, never an error. Unsafe paths (absolute, "..", "\\", empty steps) give none.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace platform::thread {
class MainDispatcher;
}

namespace platform::res {

enum class AssetType { Template, Text, Texture };

class Asset {
public:
    virtual ~Asset() = default;
    virtual AssetType type() const = 0;
    // The path it was loaded by.
    const std::string& path() const { return m_path; }

protected:
    explicit Asset(std::string path) : m_path(std::move(path)) {}

private:
    std::string m_path;
};

// A layout file: a node tree with components (see Templates).
class Template final : public Asset {
public:
    Template(std::string path, nlohmann::json root) : Asset(std::move(path)), m_root(std::move(root)) {}
    AssetType type() const override { return AssetType::Template; }
    const nlohmann::json& root() const { return m_root; }

private:
    nlohmann::json m_root;
};

class TextAsset final : public Asset {
public:
    TextAsset(std::string path, std::vector<std::uint8_t> bytes) : Asset(std::move(path)), m_bytes(std::move(bytes)) {}
    AssetType type() const override { return AssetType::Text; }
    const std::vector<std::uint8_t>& bytes() const { return m_bytes; }
    std::string text() const { return {m_bytes.begin(), m_bytes.end()}; }

private:
    std::vector<std::uint8_t> m_bytes;
};

// An image file as stored (PNG or JPEG bytes); the renderer decodes it.
class TextureAsset final : public Asset {
public:
    TextureAsset(std::string path, std::vector<std::uint8_t> bytes)
        : Asset(std::move(path)), m_bytes(std::move(bytes)) {}
    AssetType type() const override { return AssetType::Texture; }
    const std::vector<std::uint8_t>& bytes() const { return m_bytes; }

private:
    std::vector<std::uint8_t> m_bytes;
};

// A polled load; completed on the main thread at the start of a later frame.
class ResourceRequest {
public:
    bool isDone() const { return m_done; }
    std::shared_ptr<const Asset> asset() const { return m_asset; }
    template <class T>
    std::shared_ptr<const T> as() const {
        return std::dynamic_pointer_cast<const T>(m_asset);
    }

private:
    friend class Resources;
    bool m_done = false;
    std::shared_ptr<const Asset> m_asset;
};

class Resources {
public:
    Resources(std::vector<std::filesystem::path> roots, thread::MainDispatcher& dispatcher);
    ~Resources();
    Resources(const Resources&) = delete;
    Resources& operator=(const Resources&) = delete;

    const std::vector<std::filesystem::path>& roots() const;
    void setRoots(std::vector<std::filesystem::path> roots);
    // Forget the file index (files were added under a root).
    void rescan();

    std::shared_ptr<const Asset> load(std::string_view path, AssetType type);
    std::shared_ptr<const Template> loadTemplate(std::string_view path);
    std::shared_ptr<const TextAsset> loadText(std::string_view path);
    std::shared_ptr<const TextureAsset> loadTexture(std::string_view path);
    bool exists(std::string_view path, AssetType type);
    // Every resource of the type whose path lies under the folder, sorted by path.
    std::vector<std::shared_ptr<const Asset>> loadAll(std::string_view folder, AssetType type);

    // Done at the start of a later frame, on the main thread.
    std::shared_ptr<ResourceRequest> loadAsync(std::string_view path, AssetType type);

    // Drops cached assets that nothing else holds.
    void releaseUnused();

    // A resource path: "/"-separated steps, none empty, ".", ".." or with "\\",
    // not absolute.
    static bool isSafePath(std::string_view path);
    // folder + "/" + a name taken from a value (server or table): none when the
    // value is empty or holds a separator or "..".
    static std::optional<std::string> childPath(std::string_view folder, std::string_view valueName);

private:
    struct State;
    std::shared_ptr<State> m_state;
    thread::MainDispatcher& m_dispatcher;
};

}  // namespace platform::res
