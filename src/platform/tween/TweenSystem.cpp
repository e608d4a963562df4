/*
 * Moves, scales and rotates objects over time by writing interpolated values to their local
 * transforms. Start queues a tween, and each Advance uses up its delay, adds the step to its
 * elapsed time, asks ValueAt for the value and writes it. Canceling, replacing and finishing only
 * flag a tween as over; Advance erases flagged entries after its loop and then runs the completion
 * callbacks.
 */
#include "platform/tween/TweenSystem.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/core/Time.h"
#include "platform/scene/GameObject.h"

namespace vq {

std::optional<TweenLoop> TweenLoopFromName(std::string_view name) {
    // In the order of TweenLoop's enumerators, because the index is cast to the enum.
    constexpr std::array<std::string_view, 3> kNames = {"None", "Restart", "PingPong"};
    for (std::size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name) return static_cast<TweenLoop>(i);
    return std::nullopt;
}

TweenSystem& TweenSystem::Instance() {
    static TweenSystem system;
    return system;
}

Vec3 TweenSystem::Read(const GameObject& object, TweenProperty property) {
    const Transform& t = object.transform();
    switch (property) {
        case TweenProperty::Position: return t.localPosition();
        case TweenProperty::Scale: return t.localScale();
        case TweenProperty::Rotation: return t.localEulerAngles();
    }
    return {};
}

void TweenSystem::Write(GameObject& object, TweenProperty property, Vec3 value) {
    Transform& t = object.transform();
    switch (property) {
        case TweenProperty::Position: t.SetLocalPosition(value); break;
        case TweenProperty::Scale: t.SetLocalScale(value); break;
        case TweenProperty::Rotation: t.SetLocalEulerAngles(value); break;
    }
}

int TweenSystem::Start(GameObject& object, TweenProperty property, Vec3 from, Vec3 to, float seconds, TweenOptions options) {
    // Ends a running tween of the same property without calling its onComplete, even when the new
    // value is set at once below.
    for (Running& t : tweens_)
        if (t.key == &object && t.property == property && t.object) t.over = true;
    // Written as a negation so that NaN counts as no time too. With a delay, a zero-length tween
    // is queued instead and finishes on its first step after the delay.
    if (!(seconds > 0) && options.delay <= 0) {
        Write(object, property, to);
        if (options.onComplete) options.onComplete();
        return 0;
    }
    int id = nextId_++;
    tweens_.push_back({id, Ref<GameObject>(&object), &object, property, from, to, std::max(seconds, 0.0f), std::move(options)});
    return id;
}

// The start value is read now, not when a delay runs out.
int TweenSystem::To(GameObject& object, TweenProperty property, Vec3 to, float seconds, TweenOptions options) {
    return Start(object, property, Read(object, property), to, seconds, std::move(options));
}

void TweenSystem::Cancel(int id) {
    for (Running& t : tweens_)
        if (t.id == id) t.over = true;
}

void TweenSystem::CancelAll(const GameObject& object) {
    for (Running& t : tweens_)
        if (t.key == &object) t.over = true;
}

bool TweenSystem::IsRunning(int id) const {
    return std::any_of(tweens_.begin(), tweens_.end(), [&](const Running& t) { return t.id == id && !t.over && t.object; });
}

// The Ref is tested as well because a new object may get the address of a destroyed one, which key
// alone cannot tell apart.
bool TweenSystem::IsRunning(const GameObject& object) const {
    return std::any_of(tweens_.begin(), tweens_.end(),
                       [&](const Running& t) { return t.key == &object && !t.over && t.object; });
}

Vec3 TweenSystem::ValueAt(const Running& t, bool& finished) {
    const TweenOptions& o = t.options;
    int runs = o.loop == TweenLoop::None ? 1 : o.loops;
    if (t.seconds <= 0) {
        finished = true;
        return t.to;
    }
    float cycles = t.elapsed / t.seconds;
    finished = runs >= 0 && cycles >= static_cast<float>(runs);
    if (finished) {
        // Ends where its last run ends: a ping-pong of an even number of runs is back at the start.
        bool backwards = o.loop == TweenLoop::PingPong && runs % 2 == 0;
        return backwards ? t.from : t.to;
    }
    // Ping-pong with 2 seconds a run: at 2.5 seconds cycles is 1.25, whole is 1, and progress 0.25
    // becomes 0.75 on the way back.
    float whole = std::floor(cycles);
    float progress = cycles - whole;
    if (o.loop == TweenLoop::PingPong && static_cast<long>(whole) % 2 == 1) progress = 1 - progress;
    return Lerp(t.from, t.to, Evaluate(o.ease, progress));
}

void TweenSystem::Advance(float dt, float realDt) {
    std::vector<std::function<void()>> completed;
    // Completion callbacks run after the loop: they may start or cancel tweens.
    for (Running& t : tweens_) {
        if (t.over) continue;
        GameObject* object = t.object.Get();
        if (!object) {
            t.over = true;
            continue;
        }
        float step = t.options.realtime ? realDt : dt;
        if (t.options.delay > 0) {
            t.options.delay -= step;
            if (t.options.delay > 0) continue;
            // The part of the step beyond the delay counts as running time: with 0.1 left, a step
            // of 0.25 starts the tween 0.15 seconds in.
            step = -t.options.delay;
            t.options.delay = 0;
        }
        t.elapsed += step;
        bool finished = false;
        Write(*object, t.property, ValueAt(t, finished));
        if (finished) {
            t.over = true;
            // Moved out because the entry is erased before the callbacks run.
            if (t.options.onComplete) completed.push_back(std::move(t.options.onComplete));
        }
    }
    tweens_.erase(std::remove_if(tweens_.begin(), tweens_.end(), [](const Running& t) { return t.over; }), tweens_.end());
    for (auto& done : completed) done();
}

void TweenSystem::AfterUpdate(float dt) { Advance(dt, Time::unscaledDeltaTime()); }

}  // namespace vq
