#pragma once
// Per-type helpers behind the generated Read, Write, text and JSON code. Each member type of a
// generated struct (numbers, bool, strings, struct pointers and the three container kinds,
// nested freely) has one overload here, so generated code stays small. Reading takes either
// the virtual protocol or the in-memory reader (`P`), writing the virtual protocol or the
// in-memory writer; each pair reads or writes the same way.

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>
#include <thrift/protocol/TProtocol.h>
#include <thrift/transport/TTransport.h>

#include "protocol/Codec.h"
#include "protocol/OrderedMap.h"
#include "protocol/TBase.h"
#include "protocol/WireReader.h"
#include "protocol/WireWriter.h"

namespace protocol::wire {

using apache::thrift::protocol::TType;

template <class T>
struct Traits;

template <class T>
concept StructClass = std::is_base_of_v<TBase, T>;

// `minSize` is the fewest bytes one value of the type takes on the wire.
template <> struct Traits<bool> { static constexpr TType type = apache::thrift::protocol::T_BOOL; static constexpr long minSize = 1; };
template <> struct Traits<uint8_t> { static constexpr TType type = apache::thrift::protocol::T_BYTE; static constexpr long minSize = 1; };
template <> struct Traits<int16_t> { static constexpr TType type = apache::thrift::protocol::T_I16; static constexpr long minSize = 2; };
template <> struct Traits<int32_t> { static constexpr TType type = apache::thrift::protocol::T_I32; static constexpr long minSize = 4; };
template <> struct Traits<int64_t> { static constexpr TType type = apache::thrift::protocol::T_I64; static constexpr long minSize = 8; };
template <> struct Traits<double> { static constexpr TType type = apache::thrift::protocol::T_DOUBLE; static constexpr long minSize = 8; };
template <> struct Traits<std::string> { static constexpr TType type = apache::thrift::protocol::T_STRING; static constexpr long minSize = 4; };
template <StructClass S> struct Traits<std::shared_ptr<S>> { static constexpr TType type = apache::thrift::protocol::T_STRUCT; static constexpr long minSize = 1; };
template <class E> struct Traits<std::shared_ptr<std::vector<E>>> { static constexpr TType type = apache::thrift::protocol::T_LIST; static constexpr long minSize = 5; };
template <class E> struct Traits<std::shared_ptr<OrderedSet<E>>> { static constexpr TType type = apache::thrift::protocol::T_SET; static constexpr long minSize = 5; };
template <class K, class V> struct Traits<std::shared_ptr<OrderedMap<K, V>>> { static constexpr TType type = apache::thrift::protocol::T_MAP; static constexpr long minSize = 6; };

// A header count that cannot fit in the bytes left fails before anything is built.
inline void checkCount(TProtocol& p, uint32_t count, long minSize) {
    p.getTransport()->checkReadBytesAvailable(static_cast<long>(count) * minSize);
}
inline void checkCount(Reader& r, uint32_t count, long minSize) {
    r.checkAvailable(static_cast<uint64_t>(count) * static_cast<uint64_t>(minSize));
}

// One struct being read: its nesting level and its begin.
template <class P>
class StructScope;
template <>
class StructScope<TProtocol> {
public:
    explicit StructScope(TProtocol& p) : m_tracker(p) {
        std::string name;
        p.readStructBegin(name);
    }

private:
    apache::thrift::protocol::TInputRecursionTracker m_tracker;
};
template <>
class StructScope<Reader> {
public:
    explicit StructScope(Reader& r) : m_depth(r) { r.readStructBegin(); }

private:
    Reader::Depth m_depth;
};

inline void readFieldBegin(TProtocol& p, TType& type, int16_t& id) {
    std::string name;
    p.readFieldBegin(name, type, id);
}
inline void readFieldBegin(Reader& r, TType& type, int16_t& id) { r.readFieldBegin(type, id); }

// Generated classes are final, so these calls are direct.
template <StructClass S>
void readStruct(TProtocol& p, S& s) {
    s.Read(p);
}
template <StructClass S>
void readStruct(Reader& r, S& s) {
    s.readFrom(r);
}

// The memory budget of the decode running on this thread (see DecodeBudget). One wire byte
// can stand for a whole struct in memory, so the input's length alone does not bound it.
DecodeBudget* currentBudget();

class BudgetScope {
public:
    explicit BudgetScope(DecodeBudget& budget);
    ~BudgetScope();
    BudgetScope(const BudgetScope&) = delete;
    BudgetScope& operator=(const BudgetScope&) = delete;

private:
    DecodeBudget* m_previous;
};

// Takes count x each bytes from the budget, or throws before anything is built.
void charge(uint64_t count, uint64_t each);
// Gives back bytes charged in advance.
void refund(uint64_t bytes);

// The budget of a read: the thread's for the virtual protocol, the reader's own for the reader.
inline void chargeFor(TProtocol&, uint64_t count, uint64_t each) { charge(count, each); }
inline void chargeFor(Reader& r, uint64_t count, uint64_t each) { r.charge(count, each); }
inline void refundFor(TProtocol&, uint64_t bytes) { refund(bytes); }
inline void refundFor(Reader& r, uint64_t bytes) { r.refund(bytes); }

// What one value of a type costs in memory beyond its own slot: a struct its object and the
// shared block, a container its object (elements are charged when its count is read).
template <class T>
struct HeapCost {
    static constexpr uint64_t value = 0;
};
template <StructClass S>
struct HeapCost<std::shared_ptr<S>> {
    static constexpr uint64_t value = sizeof(S) + 16;
};
template <class E>
struct HeapCost<std::shared_ptr<std::vector<E>>> {
    static constexpr uint64_t value = sizeof(std::vector<E>) + 16;
};
template <class E>
struct HeapCost<std::shared_ptr<OrderedSet<E>>> {
    static constexpr uint64_t value = sizeof(OrderedSet<E>) + 16;
};
template <class K, class V>
struct HeapCost<std::shared_ptr<OrderedMap<K, V>>> {
    static constexpr uint64_t value = sizeof(OrderedMap<K, V>) + 16;
};

// Set and map entries are kept in order and indexed by hash: a second copy of the key in a
// hash node, plus about four words of links and bucket.
inline constexpr uint64_t kNodeOverhead = 4 * sizeof(void*);

template <class P>
void read(P& p, bool& v) {
    p.readBool(v);
}
template <class P>
void read(P& p, uint8_t& v) {
    int8_t b = 0;
    p.readByte(b);
    v = static_cast<uint8_t>(b);
}
template <class P>
void read(P& p, int16_t& v) {
    p.readI16(v);
}
template <class P>
void read(P& p, int32_t& v) {
    p.readI32(v);
}
template <class P>
void read(P& p, int64_t& v) {
    p.readI64(v);
}
template <class P>
void read(P& p, double& v) {
    p.readDouble(v);
}
template <class P>
void read(P& p, std::string& v) {
    p.readString(v);
}

template <class P, StructClass S>
void read(P& p, std::shared_ptr<S>& v);
template <class P, class E>
void read(P& p, std::shared_ptr<std::vector<E>>& v);
template <class P, class E>
void read(P& p, std::shared_ptr<OrderedSet<E>>& v);
template <class P, class K, class V>
void read(P& p, std::shared_ptr<OrderedMap<K, V>>& v);

// A pointer to a generated struct, and the struct's class.
template <class T>
struct StructPointer : std::false_type {};
template <StructClass S>
struct StructPointer<std::shared_ptr<S>> : std::true_type {
    using Struct = S;
};

// A fresh struct or container for a read: the wire reader carves it from its arena.
template <class T, class P>
std::shared_ptr<T> fresh(P& p) {
    if constexpr (std::is_same_v<P, Reader>)
        return p.arena().template make<T>();
    else
        return std::make_shared<T>();
}

// Structs and containers are assigned before they are filled, so a read that stops midway
// leaves what it had assigned.
template <class P, StructClass S>
void read(P& p, std::shared_ptr<S>& v) {
    chargeFor(p, 1, HeapCost<std::shared_ptr<S>>::value);
    v = fresh<S>(p);
    readStruct(p, *v);
}

// A container's elements are paid for with its count, before anything is reserved; reading an
// element then gives back what the element's own read takes again.
template <class P, class E>
void readElement(P& p, E& e) {
    if constexpr (HeapCost<E>::value != 0) refundFor(p, HeapCost<E>::value);
    read(p, e);
}

template <class P, class E>
void read(P& p, std::shared_ptr<std::vector<E>>& v) {
    chargeFor(p, 1, HeapCost<std::shared_ptr<std::vector<E>>>::value);
    v = fresh<std::vector<E>>(p);
    TType elemType;
    uint32_t count = 0;
    p.readListBegin(elemType, count);
    checkCount(p, count, Traits<E>::minSize);
    chargeFor(p, count, sizeof(E) + HeapCost<E>::value);
    if constexpr (std::is_same_v<E, bool>) {
        v->reserve(count);
        for (uint32_t i = 0; i < count; ++i) {
            bool e = false;
            readElement(p, e);
            v->push_back(e);
        }
    } else if constexpr (StructPointer<E>::value) {
        // The list's structs are built in one block (one allocation, not one per element);
        // each element's pointer shares the block, which lives while any of them does. The
        // count's charge already paid for every struct.
        using S = typename StructPointer<E>::Struct;
        v->resize(count);
        if (count > 0) {
            const std::shared_ptr<S[]> block = std::make_shared<S[]>(count);
            for (uint32_t i = 0; i < count; ++i) {
                (*v)[i] = std::shared_ptr<S>(block, &block[i]);
                readStruct(p, block[i]);
            }
        }
    } else {
        // Every element is built in place, then read.
        v->resize(count);
        for (E& e : *v) readElement(p, e);
    }
    p.readListEnd();
}

template <class P, class E>
void read(P& p, std::shared_ptr<OrderedSet<E>>& v) {
    chargeFor(p, 1, HeapCost<std::shared_ptr<OrderedSet<E>>>::value);
    v = fresh<OrderedSet<E>>(p);
    TType elemType;
    uint32_t count = 0;
    p.readSetBegin(elemType, count);
    checkCount(p, count, Traits<E>::minSize);
    chargeFor(p, count, 2 * sizeof(E) + kNodeOverhead + HeapCost<E>::value);
    v->reserve(count);
    for (uint32_t i = 0; i < count; ++i) {
        E e{};
        readElement(p, e);
        v->insert(std::move(e));
    }
    p.readSetEnd();
}

template <class P, class K, class V>
void read(P& p, std::shared_ptr<OrderedMap<K, V>>& v) {
    chargeFor(p, 1, HeapCost<std::shared_ptr<OrderedMap<K, V>>>::value);
    v = fresh<OrderedMap<K, V>>(p);
    TType keyType;
    TType valueType;
    uint32_t count = 0;
    p.readMapBegin(keyType, valueType, count);
    checkCount(p, count, Traits<K>::minSize + Traits<V>::minSize);
    chargeFor(p, count, 2 * sizeof(K) + sizeof(V) + kNodeOverhead + HeapCost<K>::value + HeapCost<V>::value);
    v->reserve(count);
    if constexpr (StructPointer<V>::value) {
        // Struct values share one block, as a list's structs do; a value that a repeated key
        // replaces stays in the block until the block goes.
        using S = typename StructPointer<V>::Struct;
        std::shared_ptr<S[]> block;
        if (count > 0) block = std::make_shared<S[]>(count);
        for (uint32_t i = 0; i < count; ++i) {
            K key{};
            readElement(p, key);
            V value(block, &block[i]);
            readStruct(p, block[i]);
            v->insert_or_assign(std::move(key), std::move(value));
        }
    } else {
        for (uint32_t i = 0; i < count; ++i) {
            K key{};
            readElement(p, key);
            V value{};
            readElement(p, value);
            v->insert_or_assign(std::move(key), std::move(value));
        }
    }
    p.readMapEnd();
}

// Writing takes the virtual protocol or the in-memory writer (`P`); both write the same bytes.
template <class P> inline void write(P& p, bool v) { p.writeBool(v); }
template <class P> inline void write(P& p, uint8_t v) { p.writeByte(static_cast<int8_t>(v)); }
template <class P> inline void write(P& p, int16_t v) { p.writeI16(v); }
template <class P> inline void write(P& p, int32_t v) { p.writeI32(v); }
template <class P> inline void write(P& p, int64_t v) { p.writeI64(v); }
template <class P> inline void write(P& p, double v) { p.writeDouble(v); }
template <class P> inline void write(P& p, const std::string& v) { p.writeString(v); }

template <class P, StructClass S>
void write(P& p, const std::shared_ptr<S>& v);
template <class P, class E>
void write(P& p, const std::shared_ptr<std::vector<E>>& v);
template <class P, class E>
void write(P& p, const std::shared_ptr<OrderedSet<E>>& v);
template <class P, class K, class V>
void write(P& p, const std::shared_ptr<OrderedMap<K, V>>& v);

uint32_t containerCount(std::size_t size);

inline void writeStruct(TProtocol& p, const TBase& v) { v.Write(p); }
inline void writeStruct(Writer& w, const TBase& v) { v.writeTo(w); }

// A null element inside a container is written as an empty struct or an empty container,
// so the count in the header stays true.
template <class P, StructClass S>
void write(P& p, const std::shared_ptr<S>& v) {
    if (v) {
        writeStruct(p, *v);
        return;
    }
    p.writeStructBegin("");
    p.writeFieldStop();
    p.writeStructEnd();
}

template <class P, class E>
void write(P& p, const std::shared_ptr<std::vector<E>>& v) {
    p.writeListBegin(Traits<E>::type, v ? containerCount(v->size()) : 0);
    if (v)
        for (const auto& e : *v) write(p, static_cast<const E&>(e));
    p.writeListEnd();
}

template <class P, class E>
void write(P& p, const std::shared_ptr<OrderedSet<E>>& v) {
    p.writeSetBegin(Traits<E>::type, v ? containerCount(v->size()) : 0);
    if (v)
        for (const auto& e : *v) write(p, e);
    p.writeSetEnd();
}

template <class P, class K, class V>
void write(P& p, const std::shared_ptr<OrderedMap<K, V>>& v) {
    p.writeMapBegin(Traits<K>::type, Traits<V>::type, v ? containerCount(v->size()) : 0);
    if (v)
        for (const auto& [key, value] : *v) {
            write(p, key);
            write(p, value);
        }
    p.writeMapEnd();
}

// Inline into each generated write: one field is three protocol calls, nothing more.
template <class P, class T>
inline __attribute__((always_inline)) void writeField(P& p, const char* name, int16_t id, const T& v) {
    p.writeFieldBegin(name, Traits<T>::type, id);
    write(p, v);
    p.writeFieldEnd();
}

} // namespace protocol::wire

namespace protocol::text {

inline constexpr const char* kMask = "******";

inline void append(std::string& out, bool v, int) { out += v ? "True" : "False"; }
inline void append(std::string& out, uint8_t v, int) { out += std::to_string(static_cast<unsigned>(v)); }
inline void append(std::string& out, int16_t v, int) { out += std::to_string(v); }
inline void append(std::string& out, int32_t v, int) { out += std::to_string(v); }
inline void append(std::string& out, int64_t v, int) { out += std::to_string(v); }
void append(std::string& out, double v, int);
inline void append(std::string& out, const std::optional<std::string>& v, int) {
    if (v) out += *v;
}

template <wire::StructClass S>
void append(std::string& out, const std::shared_ptr<S>& v, int depth) {
    if (!v)
        out += "<null>";
    else if (depth >= kMaxNesting)
        out += "...";
    else
        v->appendText(out, depth + 1);
}

// A container prints its kind, element type and size, never its elements.
template <class C>
void appendContainer(std::string& out, const std::shared_ptr<C>& v, const char* description) {
    if (!v) return;
    out += description;
    out += '[';
    out += std::to_string(v->size());
    out += ']';
}

} // namespace protocol::text

namespace protocol::json {

using Json = nlohmann::json;

void checkDepth(int depth);
void checkObject(const Json& j, int depth);

inline Json put(bool v, int) { return v; }
inline Json put(uint8_t v, int) { return static_cast<unsigned>(v); }
inline Json put(int16_t v, int) { return v; }
inline Json put(int32_t v, int) { return v; }
inline Json put(int64_t v, int) { return v; }
inline Json put(double v, int) { return v; }
inline Json put(const std::string& v, int) { return v; }
inline Json put(const std::optional<std::string>& v, int) { return v ? Json(*v) : Json(nullptr); }

template <wire::StructClass S>
Json put(const std::shared_ptr<S>& v, int depth);
template <class E>
Json put(const std::shared_ptr<std::vector<E>>& v, int depth);
template <class E>
Json put(const std::shared_ptr<OrderedSet<E>>& v, int depth);
template <class K, class V>
Json put(const std::shared_ptr<OrderedMap<K, V>>& v, int depth);

template <wire::StructClass S>
Json put(const std::shared_ptr<S>& v, int depth) {
    return v ? v->toJsonAt(depth + 1) : Json(nullptr);
}

template <class E>
Json put(const std::shared_ptr<std::vector<E>>& v, int depth) {
    if (!v) return nullptr;
    Json a = Json::array();
    for (const auto& e : *v) a.push_back(put(static_cast<const E&>(e), depth));
    return a;
}

template <class E>
Json put(const std::shared_ptr<OrderedSet<E>>& v, int depth) {
    if (!v) return nullptr;
    Json a = Json::array();
    for (const auto& e : *v) a.push_back(put(e, depth));
    return a;
}

template <class K, class V>
Json put(const std::shared_ptr<OrderedMap<K, V>>& v, int depth) {
    if (!v) return nullptr;
    Json a = Json::array();
    for (const auto& [key, value] : *v) a.push_back(Json::array({put(key, depth), put(value, depth)}));
    return a;
}

void get(const Json& j, bool& v, int depth);
void get(const Json& j, uint8_t& v, int depth);
void get(const Json& j, int16_t& v, int depth);
void get(const Json& j, int32_t& v, int depth);
void get(const Json& j, int64_t& v, int depth);
void get(const Json& j, double& v, int depth);
void get(const Json& j, std::string& v, int depth);
void get(const Json& j, std::optional<std::string>& v, int depth);
void checkArray(const Json& j);

template <wire::StructClass S>
void get(const Json& j, std::shared_ptr<S>& v, int depth);
template <class E>
void get(const Json& j, std::shared_ptr<std::vector<E>>& v, int depth);
template <class E>
void get(const Json& j, std::shared_ptr<OrderedSet<E>>& v, int depth);
template <class K, class V>
void get(const Json& j, std::shared_ptr<OrderedMap<K, V>>& v, int depth);

template <wire::StructClass S>
void get(const Json& j, std::shared_ptr<S>& v, int depth) {
    if (j.is_null()) {
        v = nullptr;
        return;
    }
    auto s = std::make_shared<S>();
    s->fromJsonAt(j, depth + 1);
    v = std::move(s);
}

template <class E>
void get(const Json& j, std::shared_ptr<std::vector<E>>& v, int depth) {
    if (j.is_null()) {
        v = nullptr;
        return;
    }
    checkArray(j);
    auto c = std::make_shared<std::vector<E>>();
    for (const auto& item : j) {
        E e{};
        get(item, e, depth);
        c->push_back(std::move(e));
    }
    v = std::move(c);
}

template <class E>
void get(const Json& j, std::shared_ptr<OrderedSet<E>>& v, int depth) {
    if (j.is_null()) {
        v = nullptr;
        return;
    }
    checkArray(j);
    auto c = std::make_shared<OrderedSet<E>>();
    for (const auto& item : j) {
        E e{};
        get(item, e, depth);
        c->insert(std::move(e));
    }
    v = std::move(c);
}

void checkPair(const Json& j);

template <class K, class V>
void get(const Json& j, std::shared_ptr<OrderedMap<K, V>>& v, int depth) {
    if (j.is_null()) {
        v = nullptr;
        return;
    }
    checkArray(j);
    auto c = std::make_shared<OrderedMap<K, V>>();
    for (const auto& item : j) {
        checkPair(item);
        K key{};
        get(item[0], key, depth);
        V value{};
        get(item[1], value, depth);
        c->insert_or_assign(std::move(key), std::move(value));
    }
    v = std::move(c);
}

} // namespace protocol::json
