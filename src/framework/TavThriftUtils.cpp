/*
 * Moves Thrift structs between bytes and storage: LoadData fetches the bytes, loadThrift decodes
 * them by class name, and writeThrift encodes a value and swaps it in through a temporary file.
 * Failures come back as an empty result, an error text or false.
 */
#include "framework/TavThriftUtils.h"

#include <system_error>

namespace com::oru::core {

std::optional<std::vector<std::uint8_t>> TavThriftUtils::LoadData(const std::string& path, bool isLocal) {
    if (isLocal) {
        std::ifstream in(path, std::ios::binary);
        if (!in) return std::nullopt;
        // An empty file gives an empty vector, which is not the same as nullopt.
        std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (in.bad()) return std::nullopt;
        return bytes;
    }
    auto text = TavRuntimeUtils::LoadTextResource(path);
    if (!text) return std::nullopt;
    return text->bytes();
}

ThriftResult<protocol::TBase> TavThriftUtils::loadThrift(const std::string& className,
                                                        const std::vector<std::uint8_t>& bytes) {
    ThriftResult<protocol::TBase> r;
    auto d = protocol::decode(className, bytes);
    if (d)
        r.value = d.value;
    else
        r.error = d.error;
    return r;
}

bool TavThriftUtils::writeThrift(const std::string& path, const protocol::TBase& value, std::string* error) {
    auto fail = [&](std::string why) {
        if (error) *error = std::move(why);
        return false;
    };
    // Encoding comes before any file is opened, so a value that cannot be encoded leaves the disk
    // untouched.
    auto encoded = protocol::encode(value);
    if (!encoded) return fail(encoded.error);
    std::filesystem::path target(path);
    std::filesystem::path temp = target;
    temp += ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) return fail("cannot create " + temp.string());
        out.write(reinterpret_cast<const char*>(encoded.bytes.data()), static_cast<std::streamsize>(encoded.bytes.size()));
        // Output is buffered, so a full disk may show only at the flush; the stream is tested
        // after it for that reason.
        out.flush();
        if (!out) {
            out.close();
            std::error_code ec;
            std::filesystem::remove(temp, ec);
            return fail("cannot write " + temp.string());
        }
    }
    std::error_code ec;
    // The inner block has closed the stream by now, and the temporary file lies in the target's
    // own folder, so the rename stays within one directory.
    std::filesystem::rename(temp, target, ec);
    if (ec) {
        std::filesystem::remove(temp, ec);
        return fail("cannot replace " + path);
    }
    return true;
}

}  // namespace com::oru::core
