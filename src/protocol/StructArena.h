#pragma once
// The single struct fields of one decode are carved from a few shared chunks instead of one heap
// block each. Each struct still has its own count and is destroyed when its last pointer goes;
// a chunk's memory goes back when every struct carved from it is gone, so a struct kept alone
// keeps its chunk (at most kMaxChunkBytes) alive.

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>

namespace protocol::wire {

class StructArena {
public:
    static constexpr std::size_t kFirstChunkBytes = 2048;
    static constexpr std::size_t kMaxChunkBytes = 32768;

    StructArena() = default;
    StructArena(const StructArena&) = delete;
    StructArena& operator=(const StructArena&) = delete;
    ~StructArena() { leave(); }

    // A fresh value-initialised S, as make_shared<S>() gives.
    template <class S>
    std::shared_ptr<S> make() {
        // The count block holds the struct, its counts and the allocator: well under this.
        constexpr std::size_t need = sizeof(S) + alignof(S) + 64;
        if constexpr (need > kMaxChunkBytes / 4) {
            return std::make_shared<S>();
        } else {
            if (!m_chunk || m_chunk->size - m_chunk->used < need) renew(need);
            return std::allocate_shared<S>(Allocator<S>(m_chunk));
        }
    }

private:
    // The chunk's header; its bytes follow it. `refs` counts the structs still in it, plus a
    // large reserve while the arena carves from it: carving then touches no shared count, and
    // leaving gives back the part of the reserve that no struct took.
    struct alignas(std::max_align_t) Chunk {
        std::atomic<std::uint32_t> refs;
        std::uint32_t size;
        std::uint32_t used;
        std::uint32_t taken;  // structs carved, read and written by the arena's thread only
        std::byte* bytes() { return reinterpret_cast<std::byte*>(this + 1); }
    };
    static constexpr std::uint32_t kReserve = 1u << 30;

    static void release(Chunk* c, std::uint32_t n = 1) {
        if (c->refs.fetch_sub(n, std::memory_order_acq_rel) == n) {
            c->~Chunk();
            ::operator delete(static_cast<void*>(c));
        }
    }

    void leave() {
        if (m_chunk) release(m_chunk, kReserve - m_chunk->taken);
        m_chunk = nullptr;
    }

    void renew(std::size_t need) {
        const std::size_t size = std::max(m_nextBytes, need);
        m_nextBytes = std::min(m_nextBytes * 2, kMaxChunkBytes);
        void* raw = ::operator new(sizeof(Chunk) + size);
        Chunk* fresh = ::new (raw) Chunk{{kReserve}, static_cast<std::uint32_t>(size), 0, 0};
        leave();
        m_chunk = fresh;
    }

    // Hands out the room of the chunk it names, one struct's count block per allocation, and
    // gives the chunk back its share on deallocation. A request that does not fit (make()'s size
    // check keeps it from happening) goes to the heap, still holding the chunk so the check of
    // where a block lies stays valid.
    template <class T>
    class Allocator {
    public:
        using value_type = T;
        explicit Allocator(Chunk* c) : m_c(c) {}
        template <class U>
        Allocator(const Allocator<U>& o) : m_c(o.m_c) {}  // NOLINT: allocators convert implicitly

        T* allocate(std::size_t n) {
            const std::size_t bytes = n * sizeof(T);
            const std::size_t at = (m_c->used + alignof(T) - 1) & ~(alignof(T) - 1);
            if (at + bytes > m_c->size) {
                m_c->refs.fetch_add(1, std::memory_order_relaxed);
                return static_cast<T*>(::operator new(bytes));
            }
            m_c->used = static_cast<std::uint32_t>(at + bytes);
            ++m_c->taken;
            return reinterpret_cast<T*>(m_c->bytes() + at);
        }
        void deallocate(T* p, std::size_t) {
            const auto* b = reinterpret_cast<const std::byte*>(p);
            if (b < m_c->bytes() || b >= m_c->bytes() + m_c->size) ::operator delete(static_cast<void*>(p));
            release(m_c);
        }
        template <class U>
        bool operator==(const Allocator<U>& o) const {
            return m_c == o.m_c;
        }

    private:
        template <class U>
        friend class Allocator;
        Chunk* m_c;
    };

    Chunk* m_chunk = nullptr;
    std::size_t m_nextBytes = kFirstChunkBytes;
};

}  // namespace protocol::wire
