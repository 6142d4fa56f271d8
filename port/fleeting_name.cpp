#include "port/fleeting_name.h"

#include <limits.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cstring>

namespace zorvik {
namespace {

/// One name is guarded at a time; a second one in the meantime goes unguarded.
enum GuardState : int { FREE, CLAIMED, ARMED };

// What the handler reads: nothing that it would have to lock or allocate.
std::atomic<int> guard_state{FREE};
static_assert(std::atomic<int>::is_always_lock_free);
char guarded_path[PATH_MAX];

/// A signal that ends the process unless the program has a use for it.
struct ending_signal {
    int number;
    struct sigaction former;
    bool replaced;
};
ending_signal ending_signals[] = {{SIGTERM, {}, false}, {SIGHUP, {}, false}, {SIGINT, {}, false}};

extern "C" void remove_and_end(int signal_number) {
    if (guard_state.load() == ARMED) unlink(guarded_path);
    // Held until the handler returns, the signal then ends the process as it would have.
    signal(signal_number, SIG_DFL);
    raise(signal_number);
}

bool is_default(const struct sigaction& action) {
    return !(action.sa_flags & SA_SIGINFO) && action.sa_handler == SIG_DFL;
}

}  // namespace

FleetingName::FleetingName(const std::string& path) {
    int expected = FREE;
    if (path.size() >= sizeof guarded_path || !guard_state.compare_exchange_strong(expected, CLAIMED)) return;
    std::memcpy(guarded_path, path.c_str(), path.size() + 1);
    guard_state.store(ARMED);
    guarding_ = true;

    struct sigaction removal {};
    removal.sa_handler = remove_and_end;
    sigemptyset(&removal.sa_mask);
    for (const ending_signal& ending : ending_signals) sigaddset(&removal.sa_mask, ending.number);
    for (ending_signal& ending : ending_signals) {
        ending.replaced = sigaction(ending.number, nullptr, &ending.former) == 0 &&
                          is_default(ending.former) && sigaction(ending.number, &removal, nullptr) == 0;
    }
}

FleetingName::~FleetingName() {
    if (!guarding_) return;
    guard_state.store(CLAIMED);
    for (const ending_signal& ending : ending_signals) {
        if (ending.replaced) sigaction(ending.number, &ending.former, nullptr);
    }
    guard_state.store(FREE);
}

}  // namespace zorvik
