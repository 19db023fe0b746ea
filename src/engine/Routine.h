#pragma once
#include <cstdint>
#include <exception>
#include <utility>

#include "engine/Coroutine.h"
// The web toolchain's coroutines are the experimental ones, which clang 14 flags as deprecated.
#if defined(__clang__) && defined(__has_warning)
#if __has_warning("-Wdeprecated-experimental-coroutine")
#pragma clang diagnostic ignored "-Wdeprecated-experimental-coroutine"
#endif
#endif
#include "engine/FramePool.h"
#include "engine/GameTime.h"

namespace tf {

class Scheduler;
constexpr uint32_t kNoTask = 0xffffffffu;

// A timed routine: a coroutine that sequences game rules with waits.
//   Routine Blink() { while (true) { co_await Wait(0.6f); ... } }
// A Routine does nothing until a component starts it (Component::StartRoutine).
// Awaiting a Routine from another one runs it as a sub-step of the caller.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = coro::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        void await_suspend(Handle h) noexcept;
        void await_resume() const noexcept {}
    };

    // Routines keep what the scheduler needs of them in their own frame, so a resume reads
    // little else, and the frame of a small routine fits in one cache line. A routine started
    // by the scheduler is a root; one awaited by another runs as a sub-step of that one's root.
    struct promise_type {
        // A root: its scheduler (none until started). A sub-step: the routine awaiting it,
        // marked in the lowest bit (frames are aligned).
        uintptr_t link = 0;
        uint32_t rank = kNoTask;   // root: the routine's place in start order (Scheduler)
        bool running = false;      // root: being resumed right now
        // Root: stopped, or at its end. Either way the resume that is running ends it, so that
        // one test after a resume serves both.
        bool stopRequested = false;
        bool handOver = false;     // root: control passed to or from a sub-step

        bool IsSubStep() const { return (link & 1) != 0; }
        // The routine awaiting this sub-step.
        Handle Caller() const { return Handle::from_address(reinterpret_cast<void*>(link & ~uintptr_t{1})); }
        void SetCaller(Handle caller) { link = reinterpret_cast<uintptr_t>(caller.address()) | 1; }
        promise_type& Root() {
            promise_type* p = this;
            while (p->IsSubStep()) p = &p->Caller().promise();
            return *p;
        }
        // Of a root.
        Scheduler* RunBy() const { return reinterpret_cast<Scheduler*>(link); }

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        coro::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        // Game rules have no exceptions; one escaping a routine is a programming error.
        void unhandled_exception() noexcept { std::terminate(); }

        static void* operator new(std::size_t n) { return FramePool::Allocate(n); }
        static void operator delete(void* p, std::size_t n) noexcept { FramePool::Release(p, n); }
    };

    Routine() = default;
    explicit Routine(Handle h) : handle(h) {}
    Routine(Routine&& o) noexcept : handle(std::exchange(o.handle, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            handle = std::exchange(o.handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool Valid() const { return static_cast<bool>(handle); }
    Handle Release() { return std::exchange(handle, {}); }

    // co_await child: runs the child inside the current routine, resumes after it ends.
    // Handing control between a routine and its sub-step goes through the scheduler's
    // resume loop rather than a direct transfer, which the web target cannot do (no tail calls).
    bool await_ready() const noexcept { return !handle || handle.done(); }
    void await_suspend(Handle parent) noexcept;
    void await_resume() const noexcept {}

private:
    void Reset() {
        if (handle) handle.destroy();
        handle = {};
    }
    Handle handle;
};

// Awaitables. Each must be awaited from inside a started Routine.
// One word, as it lives in every waiting routine's frame: the length, and whether it is real time.
// Packed (aligned to 2), so that the compiler can put it in the few bytes after the frame's
// resume point, where a small routine then keeps all it needs in its first cache line.
struct [[gnu::packed, gnu::aligned(2)]] WaitAwaiter {
    int64_t code;  // micros * 2 + 1 for real time
    static WaitAwaiter Make(int64_t micros, bool realTime) { return {micros * 2 + (realTime ? 1 : 0)}; }
    int64_t micros() const { return code >> 1; }
    bool realTime() const { return (code & 1) != 0; }
    bool await_ready() const noexcept { return false; }
    inline void await_suspend(Routine::Handle h) noexcept;  // in Scheduler.h
    void await_resume() const noexcept {}
};

// GameTime::ToMicros, with the usual case of a wait (a length above zero) tested first: there
// the half it adds is +0.5, which needs no sign.
inline int64_t WaitMicros(double seconds) {
    const double m = seconds * GameTime::kMicros;
    if (m > 0.0 && m < GameTime::kNeverAsDouble) return static_cast<int64_t>(m + 0.5);
    return GameTime::ToMicros(seconds);
}

// Waits `seconds` of game time (scaled; never elapses while the time scale is 0).
// A wait of zero or less resumes on the next frame.
inline WaitAwaiter Wait(double seconds) { return WaitAwaiter::Make(WaitMicros(seconds), false); }
// Waits one frame.
inline WaitAwaiter NextFrame() { return WaitAwaiter::Make(0, false); }
// Waits `seconds` of real time, regardless of the time scale.
inline WaitAwaiter WaitRealtime(double seconds) { return WaitAwaiter::Make(WaitMicros(seconds), true); }

}  // namespace tf

// Waiting goes straight to the scheduler's queues, inline.
#include "engine/Scheduler.h"
