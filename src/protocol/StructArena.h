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
    ~StructArena() { release(m_chunk); }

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
    // The chunk's header; its bytes follow it.
    struct alignas(std::max_align_t) Chunk {
        std::atomic<std::uint32_t> refs;
        std::uint32_t size;
        std::uint32_t used;
        std::byte* bytes() { return reinterpret_cast<std::byte*>(this + 1); }
    };

    static void acquire(Chunk* c) {
        if (c) c->refs.fetch_add(1, std::memory_order_relaxed);
    }
    static void release(Chunk* c) {
        if (c && c->refs.fetch_sub(1, std::memory_order_acq_rel) == 1) {
            c->~Chunk();
            ::operator delete(static_cast<void*>(c));
        }
    }

    void renew(std::size_t need) {
        const std::size_t size = std::max(m_nextBytes, need);
        m_nextBytes = std::min(m_nextBytes * 2, kMaxChunkBytes);
        void* raw = ::operator new(sizeof(Chunk) + size);
        Chunk* fresh = ::new (raw) Chunk{{1}, static_cast<std::uint32_t>(size), 0};
        release(m_chunk);
        m_chunk = fresh;
    }

    // Hands out the room of the chunk it names; a request that does not fit (it does not
    // happen for the sizes make() checks) goes to the heap.
    template <class T>
    class Allocator {
    public:
        using value_type = T;
        explicit Allocator(Chunk* c) : m_c(c) { acquire(m_c); }
        template <class U>
        Allocator(const Allocator<U>& o) : m_c(o.m_c) {  // NOLINT: allocators convert implicitly
            acquire(m_c);
        }
        Allocator(const Allocator& o) : m_c(o.m_c) { acquire(m_c); }
        Allocator& operator=(const Allocator&) = delete;
        ~Allocator() { release(m_c); }

        T* allocate(std::size_t n) {
            const std::size_t bytes = n * sizeof(T);
            std::size_t at = (m_c->used + alignof(T) - 1) & ~(alignof(T) - 1);
            if (at + bytes <= m_c->size) {
                m_c->used = static_cast<std::uint32_t>(at + bytes);
                return reinterpret_cast<T*>(m_c->bytes() + at);
            }
            return static_cast<T*>(::operator new(bytes));
        }
        void deallocate(T* p, std::size_t) {
            const auto* b = reinterpret_cast<const std::byte*>(p);
            if (b >= m_c->bytes() && b < m_c->bytes() + m_c->size) return;  // the chunk's room
            ::operator delete(static_cast<void*>(p));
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
