/*
 * Turns a class's JSON fixture into an encoded response that fills the decoder's caps, then reads
 * it back through the frame decoder. The fixture's numbers are first replaced by 1 or by marks,
 * and the struct is encoded once. A rewriter then walks those wire bytes and repeats the first
 * entry of each outer list, putting the copy's number where a mark stands. Trial rewrites measure
 * what an entry costs in bytes and in charged memory, and from these costs the final counts are
 * shared out. A second path leaves the lists alone and stretches the texts instead. Helpers throw
 * on failure, and the two public builders turn the exception into the result's error text.
 */
#include "bounds/HostileLists.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <limits>
#include <stdexcept>

#include "net/ResponseProtocolManager.h"
#include "protocol/Codec.h"
#include "protocol/Registry.h"

namespace tk::test::bounds {

namespace {

using Bytes = std::vector<std::uint8_t>;
using nlohmann::json;

// The binary protocol's type codes.
enum WireType : std::uint8_t {
    // kStop closes a struct and is not a value: value() throws on it as on any code missing here.
    kStop = 0, kBool = 2, kByte = 3, kDouble = 4, kI16 = 6, kI32 = 8, kI64 = 10, kString = 11,
    kStruct = 12, kMap = 13, kSet = 14, kList = 15,
};

// The values that stand for "this copy's number" in the one entry a list is built from.
constexpr std::int16_t kMark16 = 31007;
// Each mark fits its signed type and differs from 1, the number plain() gives unmarked integers,
// so value() can tell from the wire bytes alone which integers to number.
constexpr std::int32_t kMark32 = 2000000011;
constexpr std::int64_t kMark64 = 9000000000000000011LL;
const std::string kMarkText = "\u540d\u5c06-0";  // the fixture's text of a first entry


// ---- the fixture's fields made plain, the copies' numbers marked ----

bool idLike(std::string name) {
    // Lower-casing lets "heroId" match the "id" suffix; a name such as "paid" matches too. The
    // unsigned char parameter matters because std::tolower is undefined for negative values other
    // than EOF.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return (name.size() >= 2 && name.compare(name.size() - 2, 2, "id") == 0) || name.find("index") != std::string::npos;
}

// The fixture writes 253+i for a byte, -1234+i for an i16, -123456+i for an i32 and
// 1234567890123+i for an i64 (i: the entry's place): that tells the field's type.
json plain(const json& value, bool marked) {
    if (!value.is_number_integer()) return value;
    const long long v = value.get<long long>();
    // The window leaves room for the entry's place: -1234 + 34 is -1200, its upper edge. Integers
    // outside all three windows end as 1, marked or not.
    if (v >= -1300 && v <= -1200) return marked ? json(kMark16) : json(1);
    if (v >= -123500 && v <= -123400) return marked ? json(kMark32) : json(1);
    if (v >= 1234567890000LL) return marked ? json(kMark64) : json(1);
    return json(1);  // a byte
}

// inEntry stays true for everything below an array, while inArray holds just for an array's direct
// elements and is dropped on entering an object. So in {"heroId": n, "rows": [{"heroId": n,
// "level": n}], "ids": [n]} the heroId in the row and the element of ids are marked; the outer
// heroId and the level become 1.
void prepare(json& value, const std::string& name, bool inEntry, bool inArray) {
    if (value.is_object()) {
        for (auto it = value.begin(); it != value.end(); ++it) prepare(it.value(), it.key(), inEntry, false);
    } else if (value.is_array()) {
        for (auto& e : value) prepare(e, name, true, true);
    } else {
        value = plain(value, inArray || (inEntry && idLike(name)));
    }
}

// ---- the wire form with each outer list at its count ----

class Expander {
public:
    // With counts: the lists get those many entries (in wire order); without: they keep one.
    Expander(const Bytes& in, const std::vector<std::int32_t>* counts) : m_in(in), m_counts(counts) {}

    // The root struct starts as outer and not varying, so lists found through plain struct fields
    // take an index from m_next, and marks outside lists stay as they are.
    Bytes run() {
        m_pos = 0;
        m_next = 0;
        m_out.clear();
        structure(false, 0, true);
        if (m_pos != m_in.size()) throw std::runtime_error("bytes after the struct");
        return std::move(m_out);
    }
    // The wire size of each outer list's first entry, in wire order (after run()).
    const std::vector<std::size_t>& entryBytes() const { return m_entryBytes; }

private:
    // Must run before bytes are taken from m_in, since the reads index the buffer unchecked.
    void need(std::size_t n) const {
        if (m_pos + n > m_in.size()) throw std::runtime_error("the struct ends early");
    }
    // Most significant byte first: the bytes 0x79 0x1F give 0x791F, which is 31007. The result
    // holds at most 8 bytes.
    std::uint64_t read(std::size_t n) {
        need(n);
        std::uint64_t v = 0;
        for (std::size_t i = 0; i < n; ++i) v = (v << 8) | m_in[m_pos++];
        return v;
    }
    // The inverse of read(): the highest of the n bytes goes out first. Doubles pass through both
    // as raw bits and so stay exact.
    void write(std::uint64_t v, std::size_t n) {
        for (std::size_t i = n; i-- > 0;) m_out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    }

    // Copies one value; inside a copy (`vary`) the marks become the copy's number.
    void value(std::uint8_t type, bool vary, std::int64_t copy, bool outer) {
        switch (type) {
        case kBool:
        case kByte: write(read(1), 1); break;
        case kDouble: write(read(8), 8); break;
        case kI16: {
            auto v = static_cast<std::int16_t>(read(2));
            // An i16 cannot count to the 100000-entry cap, so the numbers wrap: copy 0 gives 1,
            // copy 31999 gives 32000 and copy 32000 gives 1 again.
            if (vary && v == kMark16) v = static_cast<std::int16_t>(copy % 32000 + 1);
            write(static_cast<std::uint16_t>(v), 2);
            break;
        }
        case kI32: {
            auto v = static_cast<std::int32_t>(read(4));
            if (vary && v == kMark32) v = static_cast<std::int32_t>(copy + 1);
            write(static_cast<std::uint32_t>(v), 4);
            break;
        }
        case kI64: {
            auto v = static_cast<std::int64_t>(read(8));
            if (vary && v == kMark64) v = copy + 1;
            write(static_cast<std::uint64_t>(v), 8);
            break;
        }
        case kString: {
            const auto n = static_cast<std::int32_t>(read(4));
            // Checked before the cast to size_t, which would turn a negative length into a huge
            // one.
            if (n < 0) throw std::runtime_error("a negative length");
            need(static_cast<std::size_t>(n));
            std::string text(reinterpret_cast<const char*>(m_in.data() + m_pos), static_cast<std::size_t>(n));
            m_pos += static_cast<std::size_t>(n);
            // The new text may be longer than the mark (copy 12 adds one byte), so the length is
            // written afterwards, from the changed text.
            if (vary && text == kMarkText) text = "\u540d\u5c06-" + std::to_string(copy);
            write(static_cast<std::uint32_t>(text.size()), 4);
            m_out.insert(m_out.end(), text.begin(), text.end());
            break;
        }
        // Passing `outer` on makes a list inside a single struct field count as an outer list of
        // its own.
        case kStruct: structure(vary, copy, outer); break;
        case kMap:
        case kSet:
        case kList:
            if (outer) outerList(type);
            else innerList(type, vary, copy);
            break;
        default: throw std::runtime_error("unknown type " + std::to_string(type));
        }
    }
    // Each field is a type byte, a two-byte field id and the value; a lone kStop byte ends the
    // struct and is copied too.
    void structure(bool vary, std::int64_t copy, bool outer) {
        for (;;) {
            const auto type = static_cast<std::uint8_t>(read(1));
            write(type, 1);
            if (type == kStop) return;
            write(read(2), 2);
            value(type, vary, copy, outer);
        }
    }
    struct Header {
        std::uint8_t key = 0, elem = 0;
        std::int32_t count = 0;
    };
    // A map carries a key type ahead of its element type; sets and lists have the element type
    // alone. The count follows as four bytes.
    Header header(std::uint8_t type) {
        Header h;
        if (type == kMap) h.key = static_cast<std::uint8_t>(read(1));
        h.elem = static_cast<std::uint8_t>(read(1));
        h.count = static_cast<std::int32_t>(read(4));
        if (h.count < 0) throw std::runtime_error("a negative count");
        return h;
    }
    void writeHeader(std::uint8_t type, const Header& h, std::int32_t count) {
        if (type == kMap) write(h.key, 1);
        write(h.elem, 1);
        write(static_cast<std::uint32_t>(count), 4);
    }
    // Passing false for `outer` sends lists nested in an entry to innerList(), so they take no
    // index and keep their own length.
    void entry(std::uint8_t type, const Header& h, bool vary, std::int64_t copy) {
        if (type == kMap) value(h.key, vary, copy, false);
        value(h.elem, vary, copy, false);
    }
    // Every nested entry gets the number of the enclosing copy: in copy 4, two marked i32 ids of
    // an inner list both become 5.
    void innerList(std::uint8_t type, bool vary, std::int64_t copy) {
        const Header h = header(type);
        writeHeader(type, h, h.count);
        for (std::int32_t i = 0; i < h.count; ++i) entry(type, h, vary, copy);
    }
    // A list outside any other list's entries: its first entry copied `count` times.
    void outerList(std::uint8_t type) {
        const Header h = header(type);
        // The index is taken in wire order on every run, which is what lines up the counts, the
        // entry sizes and the trial runs with each other.
        const std::size_t index = m_next++;
        const std::int32_t count = m_counts ? m_counts->at(index) : std::min(h.count, 1);
        writeHeader(type, h, count);
        const std::size_t first = m_pos;
        const std::size_t outStart = m_out.size();
        if (h.count > 0) entry(type, h, false, 0);  // measures the entry; rewritten below
        const std::size_t afterFirst = m_pos;
        // Drops what the measuring pass wrote; that pass was needed to find where the first entry
        // ends, even when the count is 0.
        m_out.resize(outStart);
        if (m_entryBytes.size() <= index) m_entryBytes.resize(index + 1);
        m_entryBytes[index] = afterFirst - first;
        if (h.count == 0 && count > 0) throw std::runtime_error("an empty list cannot be copied");
        for (std::int32_t k = 0; k < count; ++k) {
            // Rewinds the input so that each copy reads the same source entry again.
            m_pos = first;
            entry(type, h, true, k);
        }
        m_pos = afterFirst;
        // These entries still have to be parsed, because their length is known only by walking
        // them and the next field starts after the last one.
        for (std::int32_t i = 1; i < h.count; ++i) {  // the fixture's further entries are left out
            const std::size_t keep = m_out.size();
            entry(type, h, false, 0);
            m_out.resize(keep);
        }
    }

    // Held by reference, like the counts by pointer: both must outlive the run.
    const Bytes& m_in;
    const std::vector<std::int32_t>* m_counts;
    std::size_t m_pos = 0;
    std::size_t m_next = 0;
    Bytes m_out;
    std::vector<std::size_t> m_entryBytes;
};

// The memory the decoder charges for the struct of these bytes.
std::size_t charged(const std::string& className, const Bytes& body) {
    // A budget this large keeps the memory charge from stopping the decode, so the drop in
    // `remaining` is the full cost.
    protocol::DecodeBudget budget{std::numeric_limits<std::size_t>::max() / 2};
    protocol::DecodeLimits limits = com::varn::io::kResponseLimits;
    limits.budget = &budget;
    const std::size_t before = budget.remaining;
    auto decoded = protocol::decode(className, body, limits);
    if (!decoded) throw std::runtime_error(className + " does not decode: " + decoded.error);
    return before - budget.remaining;
}

// An array counts even when empty, and the search never descends into one.
bool listAtTop(const json& value) {
    if (value.is_array()) return true;
    if (!value.is_object()) return false;
    for (const auto& [name, field] : value.items())
        if (listAtTop(field)) return true;
    return false;
}

std::size_t textCount(const json& value) {
    if (value.is_string()) return 1;
    std::size_t n = 0;
    if (value.is_object() || value.is_array())
        for (const auto& e : value) n += textCount(e);
    return n;
}

void longTexts(json& value, const std::string& text) {
    if (value.is_object() || value.is_array()) {
        for (auto& e : value) longTexts(e, text);
    } else if (value.is_string()) {
        value = text;
    }
}

// Bytes of whole "名将" pairs, about n.
std::string longText(std::size_t n) {
    // Six bytes in UTF-8, so longText(20) gives three pairs, 18 bytes, and no character is cut in
    // half.
    const std::string pair = "\u540d\u5c06";
    std::string out;
    out.reserve(n);
    while (out.size() + pair.size() <= n) out += pair;
    return out;
}

// Throws on every failure; the caller's try block has to catch it.
HostileResponse framed(std::int16_t id, const std::string& className, const json& fields,
                       const com::oru::data::ResponseProtocolManager& table) {
    HostileResponse out;
    auto value = protocol::createStruct(className);
    if (!value) throw std::runtime_error("no class " + className);
    value->fromJson(fields);
    auto encoded = protocol::encode(*value);
    if (!encoded) throw std::runtime_error(encoded.error);
    const Bytes frame = com::varn::io::encodeResponseFrame({{id, std::move(encoded.bytes)}});
    out.frameBytes = frame.size();
    auto decoded = com::varn::io::decodeResponseFrame(frame, table);
    if (!decoded) throw std::runtime_error("the client's decoder refuses it: " + decoded.error);
    if (decoded.responses.size() != 1) throw std::runtime_error("the frame did not give one response");
    out.wrapper = std::move(decoded.responses.front());
    return out;
}

}  // namespace

HostileResponse longTextResponse(std::int16_t id, const std::string& className, const json& fixture, const json& patch,
                                 const com::oru::data::ResponseProtocolManager& table) {
    try {
        json fields = fixture;
        // No Expander runs on this path, so marked fields keep their mark values in the finished
        // response.
        prepare(fields, "", false, false);
        const std::size_t texts = textCount(fields);
        const std::size_t each =
            texts ? std::min<std::size_t>(static_cast<std::size_t>(com::varn::io::kResponseLimits.maxStringBytes),
                                          (com::varn::io::kMaxPackageLength - 4096) / texts - 16)
                  : 0;
        longTexts(fields, longText(each));
        // Patched last, so that the patch's own texts and numbers survive the replacements above.
        if (patch.is_object()) fields.merge_patch(patch);
        HostileResponse out = framed(id, className, fields, table);
        // Here the single count is the byte length allotted to each text, not a number of entries.
        out.counts.assign(1, static_cast<std::int32_t>(each));
        return out;
    } catch (const std::exception& e) {
        HostileResponse out;
        out.error = e.what();
        return out;
    }
}

bool hasList(const json& fixture) { return listAtTop(fixture); }

HostileResponse hostileResponse(std::int16_t id, const std::string& className, const json& fixture, const json& patch,
                                const com::oru::data::ResponseProtocolManager& table) {
    HostileResponse out;
    try {
        json fields = fixture;
        prepare(fields, "", false, false);
        if (patch.is_object()) fields.merge_patch(patch);
        auto value = protocol::createStruct(className);
        if (!value) throw std::runtime_error("no class " + className);
        value->fromJson(fields);
        auto encoded = protocol::encode(*value);
        if (!encoded) throw std::runtime_error(encoded.error);
        const Bytes& source = encoded.bytes;

        // Without counts this run serves to learn how many outer lists there are and how large
        // their first entries are.
        Expander shape(source, nullptr);
        shape.run();
        const std::vector<std::size_t> entryBytes = shape.entryBytes();
        const std::size_t lists = entryBytes.size();
        std::vector<std::int32_t> counts(lists, 0);
        const Bytes empty = Expander(source, &counts).run();
        const std::size_t baseMemory = charged(className, empty);
        std::vector<std::size_t> entryMemory(lists, 0);
        for (std::size_t i = 0; i < lists; ++i) {
            // One list at a time gets two entries while the others stay empty, so the rise over
            // the base is its own: 1000 bytes empty and 1480 with two makes 240 an entry. The
            // minimum of 1 keeps the later division valid.
            counts.assign(lists, 0);
            counts[i] = 2;
            entryMemory[i] = std::max<std::size_t>(1, (charged(className, Expander(source, &counts).run()) - baseMemory) / 2);
        }

        // The caps, shared evenly; a list that reaches the count cap leaves the rest to the others.
        const auto cap = static_cast<std::size_t>(com::varn::io::kResponseLimits.maxContainerCount);
        // Keeps 3% of the memory budget and 64 bytes of the package unused, and takes off what the
        // response costs with its lists empty.
        double memoryLeft = 0.97 * static_cast<double>(com::varn::io::kMaxFrameMemoryBytes) - static_cast<double>(baseMemory);
        double bytesLeft = static_cast<double>(com::varn::io::kMaxPackageLength) - 64.0 - static_cast<double>(empty.size());
        std::vector<std::size_t> open;
        for (std::size_t i = 0; i < lists; ++i) open.push_back(i);
        counts.assign(lists, 0);
        // Each round either fixes some lists at the cap or ends the loop. With 100 MB left and
        // entries of 100 and 2000 bytes, each list's share is 50 MB: the first could hold 500000
        // and is fixed at 100000, using 10 MB; the second then gets 90 MB, or 45000 entries. The
        // shares are computed before the inner loop, so the order of lists within a round does not
        // matter.
        while (!open.empty()) {
            const double memoryShare = memoryLeft / static_cast<double>(open.size());
            const double bytesShare = bytesLeft / static_cast<double>(open.size());
            auto fits = [&](std::size_t i) {
                return std::min(memoryShare / static_cast<double>(entryMemory[i]), bytesShare / static_cast<double>(std::max<std::size_t>(1, entryBytes[i])));
            };
            std::vector<std::size_t> still;
            for (std::size_t i : open) {
                if (fits(i) >= static_cast<double>(cap)) {
                    counts[i] = static_cast<std::int32_t>(cap);
                    memoryLeft -= static_cast<double>(cap * entryMemory[i]);
                    bytesLeft -= static_cast<double>(cap * entryBytes[i]);
                } else {
                    still.push_back(i);
                }
            }
            if (still.size() == open.size()) {
                // The cast rounds down, keeping each list within its share; an overdrawn budget
                // gives 0 rather than a negative count.
                for (std::size_t i : open) counts[i] = static_cast<std::int32_t>(std::max(0.0, fits(i)));
                break;
            }
            open = std::move(still);
        }

        Bytes body = Expander(source, &counts).run();
        const Bytes frame = com::varn::io::encodeResponseFrame({{id, std::move(body)}});
        out.frameBytes = frame.size();
        auto decoded = com::varn::io::decodeResponseFrame(frame, table);
        if (!decoded) throw std::runtime_error("the client's decoder refuses it: " + decoded.error);
        if (decoded.responses.size() != 1) throw std::runtime_error("the frame did not give one response");
        out.wrapper = std::move(decoded.responses.front());
        // Moved in last, so a refused frame leaves the counts empty although frameBytes is already
        // set.
        out.counts = std::move(counts);
    } catch (const std::exception& e) {
        out.error = e.what();
    }
    return out;
}

}  // namespace tk::test::bounds
