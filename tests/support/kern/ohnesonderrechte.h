#pragma once

#include <linux/capability.h>
#include <linux/securebits.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstring>
#include <initializer_list>

// While it lives, root meets file permissions as every other user does: a folder without write
// permission takes no new file and a read-only file is not replaced, so tests of those failures
// run on machines where the tests run as root. The rights that pass over permissions (and the
// one to give files away) leave the effective set; with SECBIT_NO_SETUID_FIXUP, access() judges
// by that set too instead of by everything root may do. For another user it changes nothing.
class OhneSonderrechte {
public:
    OhneSonderrechte() {
        if (::geteuid() != 0)
            return;
        if (::syscall(SYS_capget, &m_kopf, m_vorher) != 0)
            return;
        __user_cap_data_struct ohne[2];
        std::memcpy(ohne, m_vorher, sizeof ohne);
        for (const int recht : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER, CAP_CHOWN})
            ohne[recht / 32].effective &= ~(1u << (recht % 32));
        m_bitsVorher = ::prctl(PR_GET_SECUREBITS);
        if (m_bitsVorher < 0 ||
            ::prctl(PR_SET_SECUREBITS, m_bitsVorher | SECBIT_NO_SETUID_FIXUP) != 0)
            return;
        m_aktiv = ::syscall(SYS_capset, &m_kopf, ohne) == 0;
        if (!m_aktiv)
            ::prctl(PR_SET_SECUREBITS, m_bitsVorher);
    }
    ~OhneSonderrechte() {
        if (!m_aktiv)
            return;
        ::syscall(SYS_capset, &m_kopf, m_vorher);
        ::prctl(PR_SET_SECUREBITS, m_bitsVorher);
    }
    OhneSonderrechte(const OhneSonderrechte&) = delete;
    OhneSonderrechte& operator=(const OhneSonderrechte&) = delete;

    // Whether permissions now bind: always for another user, for root when the rights could be
    // laid down.
    bool wirksam() const { return ::geteuid() != 0 || m_aktiv; }

private:
    __user_cap_header_struct m_kopf{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct m_vorher[2]{};
    int m_bitsVorher = 0;
    bool m_aktiv = false;
};
