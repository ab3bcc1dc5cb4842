#pragma once
// A test's implementation installed in a seam for as long as it lives; taken out again unless
// something else was installed meanwhile.

#include "platform/core/Seam.h"

namespace tk::test {

template <class I>
class ScopedInstall {
public:
    ScopedInstall(platform::Seam<I>& seam, I& impl) : m_seam(seam), m_impl(&impl) { seam.install(&impl); }
    ~ScopedInstall() {
        if (m_seam.get() == m_impl) m_seam.reset();
    }
    ScopedInstall(const ScopedInstall&) = delete;
    ScopedInstall& operator=(const ScopedInstall&) = delete;

private:
    platform::Seam<I>& m_seam;
    I* m_impl;
};

}  // namespace tk::test
