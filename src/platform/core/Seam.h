#pragma once
// Seams: the one way a layer reaches what a layer above it, or the app, provides.
//
// A seam is a named slot for one implementation of an interface. The layer that calls through
// it declares it (usually as a static member of a small hooks struct); the app's composition
// root installs every seam once at start-up, either with the real implementation or with a
// "not built" stand-in for a subsystem that does not exist yet. Until something is installed
// (and in tests that install nothing) the slot is empty and callers skip the call or give
// their neutral answer.
//
// Every seam registers itself by name, so the composition root and its wiring test can list
// all of them and see which are empty or not built.

#include <memory>
#include <string>
#include <vector>

namespace platform {

class SeamBase {
public:
    enum class State { Empty, NotBuilt, Installed };

    SeamBase(const SeamBase&) = delete;
    SeamBase& operator=(const SeamBase&) = delete;

    const std::string& name() const { return m_name; }
    State state() const { return m_state; }
    // What the "not built" stand-in says is missing (empty otherwise).
    const std::string& missing() const { return m_missing; }

    // Every seam of the program, in the order they were created.
    static const std::vector<SeamBase*>& all();

    virtual void reset() = 0;

protected:
    explicit SeamBase(std::string name);
    ~SeamBase();
    void setState(State state, std::string missing);

private:
    std::string m_name;
    State m_state = State::Empty;
    std::string m_missing;
};

template <class I>
class Seam final : public SeamBase {
public:
    explicit Seam(std::string name) : SeamBase(std::move(name)) {}

    I* get() const { return m_impl.get(); }
    I* operator->() const { return m_impl.get(); }
    // Reads as the installed implementation, null while empty.
    operator I*() const { return m_impl.get(); }

    // Installs an implementation that the seam shares ownership of.
    void install(std::shared_ptr<I> impl) { set(std::move(impl), State::Installed, {}); }
    // Installs an implementation owned elsewhere; it must outlive the installation.
    void install(I* impl) { set(std::shared_ptr<I>(impl, [](I*) {}), State::Installed, {}); }
    // Installs the stand-in of a subsystem that is not built yet; `missing` names it.
    void installNotBuilt(std::shared_ptr<I> standIn, std::string missing) {
        set(std::move(standIn), State::NotBuilt, std::move(missing));
    }

    void reset() override { set(nullptr, State::Empty, {}); }

private:
    void set(std::shared_ptr<I> impl, State state, std::string missing) {
        m_impl = std::move(impl);
        setState(m_impl ? state : State::Empty, m_impl ? std::move(missing) : std::string());
    }

    std::shared_ptr<I> m_impl;
};

// One thing the client reaches that is not built yet: a whole seam's stand-in holds one, and
// an implementation that is built but for some of its calls holds one per missing call. It
// logs one warning line the first time it is reached. Every live entry is listed, so what is
// missing can be seen in one place.
class NotBuilt {
public:
    explicit NotBuilt(std::string what);
    ~NotBuilt();
    NotBuilt(const NotBuilt&) = delete;
    NotBuilt& operator=(const NotBuilt&) = delete;

    // Logs "not built: <what>" once.
    void operator()() const;
    const std::string& what() const { return m_what; }

    static const std::vector<const NotBuilt*>& all();

private:
    std::string m_what;
    mutable bool m_warned = false;
};

}  // namespace platform
