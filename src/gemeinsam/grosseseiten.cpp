/*
 * On Linux, rounds the buffer inward to whole 2 MB pages and asks madvise for huge pages over that
 * span. Elsewhere it does nothing.
 */
#include "gemeinsam/grosseseiten.h"

#ifdef Q_OS_LINUX
#include <sys/mman.h>
#endif

#include <cstdint>

void grosseSeitenErbitten(const void* anfang, qsizetype bytes) {
#if defined(Q_OS_LINUX) && defined(MADV_HUGEPAGE)
    constexpr std::uintptr_t kSeite = std::uintptr_t(2) << 20;
    const auto von = (reinterpret_cast<std::uintptr_t>(anfang) + kSeite - 1) & ~(kSeite - 1);
    const auto bis =
        (reinterpret_cast<std::uintptr_t>(anfang) + std::uintptr_t(bytes)) & ~(kSeite - 1);
    // For a 3 MB buffer at 1 MB, von is 2 MB and bis is 4 MB, so one huge page is asked for.
    if (bytes > 0 && bis > von)
        madvise(reinterpret_cast<void*>(von), bis - von, MADV_HUGEPAGE);
#else
    Q_UNUSED(anfang);
    Q_UNUSED(bytes);
#endif
}
