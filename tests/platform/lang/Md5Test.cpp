/*
 * Checks an MD5 helper against known digests, both in one call and through a hasher fed in pieces,
 * which must give the same digest as the whole text.
 */
#include "platform/lang/Md5.h"

#include <gtest/gtest.h>

using namespace platform::lang;

TEST(Md5, KnownDigestsLowerAndUpperCase) {
    EXPECT_EQ(md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(md5Hex("abc", true), "900150983CD24FB0D6963F7D28E17F72");
    // UTF-8 bytes as they stand.
    EXPECT_EQ(md5Hex("\xe4\xb8\xad"), md5Hex(std::string("\xe4\xb8\xad")));
}

TEST(Md5, HasherStartsOverAfterFinish) {
    Md5 hasher;
    hasher.update("a");
    hasher.update("bc");
    EXPECT_EQ(hasher.finishHex(), "900150983cd24fb0d6963f7d28e17f72");
    // Without the reset on finishing, this text would be hashed on top of the first.
    hasher.update("abc");
    EXPECT_EQ(hasher.finishHex(), "900150983cd24fb0d6963f7d28e17f72");
}
