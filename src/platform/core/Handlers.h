#pragma once
// Handlers that come and go with the objects serving them: a battle field answering the
// actors' role lookups, a camera director playing their camera effects, a screen taking the
// skills its figures launch. Where a seam (Seam.h) holds the one implementation the
// composition root installs for the whole run, a handler list holds whoever registered
// itself for as long as it lives.
//
// add() returns a Registration; dropping it (or the object holding it) takes out that entry
// and no other. Calls reach the latest entry still registered, so a screen opened over
// another serves until it goes, and then the one below serves again. Main thread only.

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace platform {

namespace detail {
class HandlerEntries {
public:
    virtual ~HandlerEntries() = default;
    virtual void remove(int id) = 0;
};
}  // namespace detail

// One entry of a handler list, removed when the registration goes (or is released). It may
// outlive its list.
class [[nodiscard]] Registration {
public:
    Registration() = default;
    Registration(std::weak_ptr<detail::HandlerEntries> entries, int id) : m_entries(std::move(entries)), m_id(id) {}
    Registration(Registration&& other) noexcept { *this = std::move(other); }
    Registration& operator=(Registration&& other) noexcept {
        if (this == &other) return *this;
        release();
        m_entries = std::move(other.m_entries);
        m_id = std::exchange(other.m_id, 0);
        return *this;
    }
    Registration(const Registration&) = delete;
    Registration& operator=(const Registration&) = delete;
    ~Registration() { release(); }

    // Takes the entry out now.
    void release() {
        if (auto entries = m_entries.lock(); entries && m_id != 0) entries->remove(m_id);
        m_entries.reset();
        m_id = 0;
    }
    explicit operator bool() const { return m_id != 0; }

private:
    std::weak_ptr<detail::HandlerEntries> m_entries;
    int m_id = 0;
};

namespace detail {
template <class T>
class EntryList final : public HandlerEntries {
public:
    int add(T value) {
        m_entries.emplace_back(++m_last, std::move(value));
        return m_last;
    }
    void remove(int id) override {
        std::erase_if(m_entries, [id](const auto& e) { return e.first == id; });
    }
    const T* latest() const { return m_entries.empty() ? nullptr : &m_entries.back().second; }
    std::size_t size() const { return m_entries.size(); }

private:
    std::vector<std::pair<int, T>> m_entries;
    int m_last = 0;
};

template <class T>
class HandlerList {
public:
    HandlerList() = default;
    HandlerList(const HandlerList&) = delete;
    HandlerList& operator=(const HandlerList&) = delete;

    std::size_t size() const { return m_list->size(); }

protected:
    Registration addEntry(T value) { return Registration(m_list, m_list->add(std::move(value))); }
    const T* latest() const { return m_list->latest(); }

private:
    std::shared_ptr<EntryList<T>> m_list = std::make_shared<EntryList<T>>();
};
}  // namespace detail

// Implementations of an interface; reads like a pointer to the latest, null while none is
// registered.
template <class I>
class Handlers final : public detail::HandlerList<I*> {
public:
    Registration add(I& impl) { return this->addEntry(&impl); }

    I* get() const {
        I* const* latest = this->latest();
        return latest ? *latest : nullptr;
    }
    I* operator->() const { return get(); }
    operator I*() const { return get(); }
};

// Callbacks of one signature; calling it calls the latest, and does nothing while none is
// registered.
template <class Signature>
class Callbacks;

template <class R, class... Args>
class Callbacks<R(Args...)> final : public detail::HandlerList<std::function<R(Args...)>> {
public:
    using Function = std::function<R(Args...)>;

    Registration add(Function fn) { return this->addEntry(std::move(fn)); }

    explicit operator bool() const {
        const Function* latest = this->latest();
        return latest && *latest;
    }
    // The latest callback's answer; a default answer while none is registered.
    R operator()(Args... args) const {
        const Function* latest = this->latest();
        if (!latest || !*latest) return R();
        // A copy: the callback may drop its own registration while it runs.
        const Function fn = *latest;
        return fn(std::forward<Args>(args)...);
    }
};

}  // namespace platform
