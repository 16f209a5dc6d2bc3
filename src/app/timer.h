// The window timers of the main window as plain engine state.
#pragma once

#include <cstdint>

namespace rg {

enum class TimerId {
    battleTimer,
    healthRegenTimer,
    clocks,
    regenhpbolsch,
    regenhpsredn,
    regenhpmal,
    savegame,
    koment,
    bottimer,
};
inline constexpr int kTimerCount = 9;

struct TimerState {
    bool enabled = false;
    int32_t interval_ms = 1000;
    int64_t next_due_ms = 0;
    bool running = false;  // its handler is on the stack (a box inside it runs a nested loop)
};

}  // namespace rg
