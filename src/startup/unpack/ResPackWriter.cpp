/*
 * Builds a pack in memory: property bytes, record count and root text, then for each file its
 * name, its size and its own raw LZMA stream. The property bytes and the streams come from the
 * same preset, because a reader decodes every record with the one set of properties at the front.
 * No end marker is written, so the stored size is what tells a reader where a stream stops. One
 * stream that fails to encode drops the whole pack.
 */
#include "startup/unpack/ResPackWriter.h"

#include <lzma.h>

#include <cstring>

namespace com::oru::manager {

namespace {

bool options(std::uint32_t preset, lzma_options_lzma& opt) {
    if (lzma_lzma_preset(&opt, preset)) return false;
    opt.ext_flags = 0;  // no end marker: the pack stores the size
    // All ones in both halves tell the encoder that the size is not known up front.
    opt.ext_size_low = UINT32_MAX;
    opt.ext_size_high = UINT32_MAX;
    return true;
}

}  // namespace

void ResPackWriter::putI32(std::vector<std::uint8_t>& out, std::int32_t v) {
    // Going through unsigned keeps the shifts free of sign bits; 258 is written as 02 01 00 00.
    const auto u = static_cast<std::uint32_t>(v);
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(u >> (8 * i)));
}

void ResPackWriter::putI64(std::vector<std::uint8_t>& out, std::int64_t v) {
    const auto u = static_cast<std::uint64_t>(v);
    for (int i = 0; i < 8; ++i) out.push_back(static_cast<std::uint8_t>(u >> (8 * i)));
}

void ResPackWriter::putText(std::vector<std::uint8_t>& out, const std::string& text) {
    // The prefix counts bytes, not characters: "ab" becomes 02 00 00 00 61 62.
    putI32(out, static_cast<std::int32_t>(text.size()));
    out.insert(out.end(), text.begin(), text.end());
}

std::optional<std::vector<std::uint8_t>> ResPackWriter::encodeStream(
    const std::vector<std::uint8_t>& bytes, std::uint32_t preset, std::uint8_t properties[5]) {
    lzma_options_lzma opt;
    if (!options(preset, opt)) return std::nullopt;
    lzma_filter filters[] = {{LZMA_FILTER_LZMA1EXT, &opt}, {LZMA_VLI_UNKNOWN, nullptr}};
    // Null means the caller has the properties already, as write() does.
    if (properties) {
        lzma_filter plain{LZMA_FILTER_LZMA1, &opt};
        if (lzma_properties_encode(&plain, properties) != LZMA_OK) return std::nullopt;
    }
    lzma_stream strm = LZMA_STREAM_INIT;
    if (lzma_raw_encoder(&strm, filters) != LZMA_OK) return std::nullopt;
    // The constant leaves room even for empty input; 1000 bytes start with a buffer of 2524.
    std::vector<std::uint8_t> out(bytes.size() + bytes.size() / 2 + 1024);
    strm.next_in = bytes.data();
    strm.avail_in = bytes.size();
    strm.next_out = out.data();
    strm.avail_out = out.size();
    lzma_ret ret;
    while ((ret = lzma_code(&strm, LZMA_FINISH)) == LZMA_OK) {
        // LZMA_OK here means the output filled up before the stream was finished. The used length
        // is taken before the resize, and next_out is set again because the resize may move the
        // buffer.
        const std::size_t used = out.size() - strm.avail_out;
        out.resize(out.size() * 2);
        strm.next_out = out.data() + used;
        strm.avail_out = out.size() - used;
    }
    const std::size_t used = out.size() - strm.avail_out;
    // Ended before the result is checked, so that both returns below release the encoder.
    lzma_end(&strm);
    if (ret != LZMA_STREAM_END) return std::nullopt;
    out.resize(used);
    return out;
}

std::optional<std::vector<std::uint8_t>> ResPackWriter::write(const std::string& root,
                                                              const std::vector<ResPackFile>& files,
                                                              std::uint32_t preset) {
    lzma_options_lzma opt;
    if (!options(preset, opt)) return std::nullopt;
    std::uint8_t properties[5];
    lzma_filter plain{LZMA_FILTER_LZMA1, &opt};
    if (lzma_properties_encode(&plain, properties) != LZMA_OK) return std::nullopt;

    std::vector<std::uint8_t> out(properties, properties + 5);
    putI32(out, static_cast<std::int32_t>(files.size()));
    putText(out, root);
    for (const auto& file : files) {
        putText(out, file.name);
        putI64(out, static_cast<std::int64_t>(file.bytes.size()));
        auto stream = encodeStream(file.bytes, preset, nullptr);
        if (!stream) return std::nullopt;
        out.insert(out.end(), stream->begin(), stream->end());
    }
    return out;
}

}  // namespace com::oru::manager
