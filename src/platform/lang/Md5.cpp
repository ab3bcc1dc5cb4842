/*
 * Wraps OpenSSL's digest interface as a reusable MD5 hasher. Bytes go in through update() in
 * pieces of any size, finishHex() returns the digest and readies the context for the next message,
 * and md5Hex() runs that sequence once.
 */
#include "platform/lang/Md5.h"

#include <openssl/evp.h>

#include <stdexcept>

namespace platform::lang {

// Keeps the OpenSSL types out of the header.
struct Md5::Impl {
    EVP_MD_CTX* ctx = nullptr;
};

Md5::Md5() : m_impl(std::make_unique<Impl>()) {
    m_impl->ctx = EVP_MD_CTX_new();
    if (!m_impl->ctx || EVP_DigestInit_ex(m_impl->ctx, EVP_md5(), nullptr) != 1)
        throw std::runtime_error("md5: cannot create hasher");
}

// Defined here because unique_ptr needs the complete Impl to delete it.
Md5::~Md5() { EVP_MD_CTX_free(m_impl->ctx); }

void Md5::update(std::string_view bytes) {
    EVP_DigestUpdate(m_impl->ctx, bytes.data(), bytes.size());
}

std::string Md5::finishHex(bool upperCase) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_DigestFinal_ex(m_impl->ctx, digest, &length);
    // A finished context takes no more data until it is initialised again.
    EVP_DigestInit_ex(m_impl->ctx, EVP_md5(), nullptr);
    const char* digits = upperCase ? "0123456789ABCDEF" : "0123456789abcdef";
    std::string out;
    out.reserve(length * 2);
    for (unsigned int i = 0; i < length; ++i) {
        // High half first: byte 0x3f becomes "3f".
        out.push_back(digits[digest[i] >> 4]);
        out.push_back(digits[digest[i] & 0x0f]);
    }
    return out;
}

std::string md5Hex(std::string_view bytes, bool upperCase) {
    Md5 hasher;
    hasher.update(bytes);
    return hasher.finishHex(upperCase);
}

}  // namespace platform::lang
