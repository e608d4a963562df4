#include "platform/scene/Routine.h"

#include <exception>
#include <string>

#include "platform/core/Log.h"

namespace vq {

void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        log::Error(std::string("a timed routine failed: ") + e.what());
    } catch (...) {
        log::Error("a timed routine failed");
    }
    done = true;
}

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (handle_) handle_.destroy();
        handle_ = o.handle_;
        o.handle_ = nullptr;
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

bool Routine::await_suspend(Handle awaiting) noexcept {
    // The awaiting routine takes this one over as its child; the child runs its first step now.
    Handle child = handle_;
    handle_ = nullptr;
    child.resume();
    if (child.promise().done) {
        child.destroy();
        return false;
    }
    awaiting.promise().child = child;
    child.promise().parent = awaiting;
    return true;
}

void Routine::Begin() {
    if (handle_ && !handle_.promise().done) handle_.resume();
}

void Routine::Tick(float dt, float realDt) {
    if (Done()) return;
    // Find the innermost routine that is running; finished children hand control back up.
    Handle h = handle_;
    while (h.promise().child) h = h.promise().child;
    auto& p = h.promise();
    if (p.waitFrame) {
        p.waitFrame = false;
    } else if (p.until) {
        if (!p.until()) return;
        p.until = nullptr;
    } else {
        p.waitSeconds -= p.realtime ? realDt : dt;
        // A small tolerance: ten steps of 0.1 s make one second, whatever float rounding says.
        if (p.waitSeconds > 1e-5f) return;
    }
    p.waitSeconds = 0;
    h.resume();
    // A child that finished in this step hands straight back to its parent.
    while (h.promise().done && h.promise().parent) {
        Handle parent = h.promise().parent;
        h.destroy();
        parent.promise().child = nullptr;
        parent.resume();
        h = parent;
    }
}

}  // namespace vq
