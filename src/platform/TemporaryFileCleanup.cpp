#include "TemporaryFile.h"

#include <array>
#include <atomic>
#include <csignal>
#include <mutex>

namespace jurix::cleanup {

namespace {

using NameChar = std::filesystem::path::value_type;

// A signal handler may neither allocate nor lock, so the names sit in a fixed set of slots.
// More files than slots at once do not happen; one without a slot is only not cleaned up.
constexpr std::size_t SlotCount = 16;
std::array<std::atomic<const NameChar*>, SlotCount> g_names{};

constexpr std::array HandledSignals = {
    SIGINT,
    SIGTERM,
#ifdef SIGHUP
    SIGHUP,
#endif
};

extern "C" void removeTemporariesAndEnd(int signalNumber) {
    for (auto& slot : g_names) {
        if (const NameChar* name = slot.load()) {
            removeFile(name);
        }
    }
    // Then the signal ends the program as it would have without us.
    std::signal(signalNumber, SIG_DFL);
    std::raise(signalNumber);
}

void installHandlers() {
    for (const int signalNumber : HandledSignals) {
        const auto previous = std::signal(signalNumber, removeTemporariesAndEnd);
        // A program that handles or ignores the signal itself keeps its own way.
        if (previous != SIG_DFL && previous != SIG_ERR) {
            std::signal(signalNumber, previous);
        }
    }
}

} // namespace

void remember(const std::filesystem::path& temporary) noexcept {
    static std::once_flag installed;
    std::call_once(installed, installHandlers);
    for (auto& slot : g_names) {
        const NameChar* empty = nullptr;
        if (slot.compare_exchange_strong(empty, temporary.c_str())) {
            return;
        }
    }
}

void forget(const std::filesystem::path& temporary) noexcept {
    for (auto& slot : g_names) {
        const NameChar* name = temporary.c_str();
        if (slot.compare_exchange_strong(name, nullptr)) {
            return;
        }
    }
}

} // namespace jurix::cleanup
