#include "common/records/GuardedMapping.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <mutex>

#include <signal.h>
#include <sys/mman.h>
#include <unistd.h>

namespace {

// The mappings being read, for the bus error handler, which may only look at atomics.
struct Slot {
    std::atomic<std::uintptr_t> begin{0};
    std::atomic<std::uintptr_t> end{0};
    std::atomic<bool> failed{false};
    std::atomic<bool> taken{false};
};
std::array<Slot, 64> Slots; // a scan holds one a thread

struct sigaction Previous;
std::uintptr_t PageSize = 4096; // the system's, read when the handler is installed

void OnBusError(int signal, siginfo_t *info, void *context)
{
    const auto address = reinterpret_cast<std::uintptr_t>(info->si_addr);
    for (Slot &slot : Slots) {
        if (address < slot.begin.load() || address >= slot.end.load())
            continue;
        // A page of zeros in place of the one that cannot be read: the access that
        // failed completes, and the reader learns of the failure from the slot.
        void *page = reinterpret_cast<void *>(address & ~(PageSize - 1));
        if (::mmap(page, PageSize, PROT_READ, MAP_FIXED | MAP_PRIVATE | MAP_ANONYMOUS, -1, 0) == MAP_FAILED)
            break;
        slot.failed.store(true);
        return;
    }
    // Not a page of ours (or it could not be replaced): whatever handled bus errors
    // before does so now; by default the access faults again and ends the program.
    if (Previous.sa_flags & SA_SIGINFO) {
        Previous.sa_sigaction(signal, info, context);
    } else if (Previous.sa_handler != SIG_IGN && Previous.sa_handler != SIG_DFL) {
        Previous.sa_handler(signal);
    } else {
        ::sigaction(SIGBUS, &Previous, nullptr);
    }
}

bool InstallHandler()
{
    static std::once_flag once;
    static bool installed = false;
    std::call_once(once, [] {
        PageSize = std::uintptr_t(::sysconf(_SC_PAGESIZE));
        struct sigaction action = {};
        action.sa_sigaction = OnBusError;
        action.sa_flags = SA_SIGINFO;
        sigemptyset(&action.sa_mask);
        installed = ::sigaction(SIGBUS, &action, &Previous) == 0;
    });
    return installed;
}

} // namespace

GuardedMapping::GuardedMapping(int handle, qint64 offset, qint64 bytes)
{
    if (bytes <= 0 || offset < 0 || !InstallHandler())
        return;
    for (size_t i = 0; i < Slots.size(); ++i) {
        bool free = false;
        if (Slots[i].taken.compare_exchange_strong(free, true)) {
            m_slot = int(i);
            break;
        }
    }
    if (m_slot < 0)
        return;
    const qint64 skipped = offset % qint64(PageSize);
    void *mapped = ::mmap(nullptr, size_t(skipped + bytes), PROT_READ, MAP_SHARED, handle, offset - skipped);
    if (mapped == MAP_FAILED) {
        Slots[size_t(m_slot)].taken.store(false);
        m_slot = -1;
        return;
    }
    m_mapped = mapped;
    m_mappedBytes = skipped + bytes;
    m_data = static_cast<const char *>(mapped) + skipped;
    m_bytes = bytes;
    Slot &slot = Slots[size_t(m_slot)];
    slot.failed.store(false);
    slot.begin.store(reinterpret_cast<std::uintptr_t>(mapped));
    slot.end.store(reinterpret_cast<std::uintptr_t>(mapped) + std::uintptr_t(m_mappedBytes));
}

GuardedMapping::~GuardedMapping()
{
    if (m_slot < 0)
        return;
    Slot &slot = Slots[size_t(m_slot)];
    if (m_mapped) {
        slot.begin.store(0);
        slot.end.store(0);
        ::munmap(m_mapped, size_t(m_mappedBytes));
    }
    slot.taken.store(false);
}

bool GuardedMapping::touch(qint64 offset, qint64 length) const
{
    const auto pageSize = qint64(PageSize);
    const char *const base = static_cast<const char *>(m_mapped);
    const qint64 from = (m_data - base) + offset;
    const qint64 end = std::min(m_mappedBytes, from + length);
    for (qint64 at = from - from % pageSize; at < end; at += pageSize)
        (void)*static_cast<const volatile char *>(base + at);
    return !failed();
}

bool GuardedMapping::failed() const
{
    return m_slot >= 0 && Slots[size_t(m_slot)].failed.load();
}
