#pragma once
// MD5 digests as hexadecimal text. Each Md5 object is its own hasher: give every thread its own.

#include <memory>
#include <string>
#include <string_view>

namespace platform::lang {

class Md5 {
public:
    Md5();
    ~Md5();
    Md5(const Md5&) = delete;
    Md5& operator=(const Md5&) = delete;

    void update(std::string_view bytes);
    // The digest of everything given since construction or the last finish, as 32 hex digits.
    // The hasher starts over afterwards.
    std::string finishHex(bool upperCase = false);

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

// One-shot digest of the given bytes (UTF-8 text as it stands), lower-case unless asked.
std::string md5Hex(std::string_view bytes, bool upperCase = false);

}  // namespace platform::lang
