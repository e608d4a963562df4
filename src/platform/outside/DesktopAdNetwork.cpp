/*
 * Simulates an advertising network on the desktop. Load decides by a random draw whether an
 * advertisement is available and answers later through channel_; Show turns a ready one into
 * showing_, and Tick plays it down until it can be closed. The request slots are shared with the
 * channel's thread and need mutex_. showing_ and fillDraw_ are used without it, so Load, Show and
 * Tick belong on one thread.
 */
#include "platform/outside/DesktopAdNetwork.h"

#include <algorithm>
#include <chrono>
#include <random>

#include "platform/core/Log.h"
#include "platform/core/Screen.h"
#include "platform/core/Settings.h"
#include "platform/engine/Engine.h"
#include "platform/net/Reachability.h"
#include "platform/outside/AdOverlay.h"

namespace vq {
namespace {

// Frame times add up with rounding errors: this close to the end counts as the end.
constexpr float kLastMoment = 1e-4f;

std::uint64_t FillSeed() {
    // A configured seed makes the sequence of fills repeatable from run to run.
    if (settings::Has("ads.seed")) return static_cast<std::uint64_t>(settings::GetInt("ads.seed", 1));
    return std::random_device{}();
}

float LengthOf(AdKind kind) {
    return kind == AdKind::Rewarded ? std::max(0.0f, settings::GetFloat("ads.rewarded_seconds", 15))
                                    : std::max(0.0f, settings::GetFloat("ads.interstitial_seconds", 5));
}

}  // namespace

DesktopAdNetwork::DesktopAdNetwork() : fillDraw_(FillSeed()) {}

void DesktopAdNetwork::Initialize(const std::string& appId, std::function<void()> done) {
    {
        std::lock_guard lock(mutex_);
        initialized_ = true;
    }
    log::Info("ads: desktop network started for app " + (appId.empty() ? std::string("(none)") : appId));
    if (done) channel_.Run(std::move(done));
}

// Answers a request that cannot even start. It still goes through Loading and a new generation, so
// an advertisement loaded earlier is given up at once and the failure arrives as an event, like
// any other answer.
void DesktopAdNetwork::Fail(AdKind kind, std::string message) {
    unsigned generation;
    {
        std::lock_guard lock(mutex_);
        Request& request = RequestOf(kind);
        request.slot = Slot::Loading;
        generation = ++request.generation;
    }
    channel_.Raise({kind, AdEventType::FailedToLoad, std::move(message)}, {}, [this, kind, generation] {
        std::lock_guard lock(mutex_);
        if (RequestOf(kind).generation == generation) RequestOf(kind).slot = Slot::Empty;
    });
}

void DesktopAdNetwork::Load(AdKind kind, const std::string& unitId) {
    bool initialized;
    {
        std::lock_guard lock(mutex_);
        initialized = initialized_;
    }
    // These checks come before the random draw, so a request refused here does not shift a seeded
    // sequence of fills.
    if (!initialized) return Fail(kind, "the advertising client is not initialised");
    if (unitId.empty()) return Fail(kind, "no ad unit id");
    if (!net::IsReachable()) return Fail(kind, "no network connection");

    const bool filled = fillDraw_.Range(0.0f, 1.0f) < std::clamp(settings::GetFloat("ads.fill_rate", 0.9f), 0.0f, 1.0f);
    const auto delay = std::chrono::milliseconds(std::max(0, settings::GetInt("ads.fill_delay_ms", 1500)));
    unsigned generation;
    {
        std::lock_guard lock(mutex_);
        Request& request = RequestOf(kind);
        request.slot = Slot::Loading;
        // Marks older answers as stale. If one Load gets generation 4 and a second gets 5 before
        // the first is answered, the first answer finds 5 where it captured 4 and leaves the slot
        // alone. Its event still reaches the listener.
        generation = ++request.generation;
    }
    AdEvent answer{kind, filled ? AdEventType::Loaded : AdEventType::FailedToLoad, filled ? "" : "no fill"};
    channel_.Raise(std::move(answer), delay, [this, kind, generation, filled] {
        std::lock_guard lock(mutex_);
        Request& request = RequestOf(kind);
        if (request.generation == generation) request.slot = filled ? Slot::Ready : Slot::Empty;
    });
}

bool DesktopAdNetwork::IsLoaded(AdKind kind) const {
    std::lock_guard lock(mutex_);
    return RequestOf(kind).slot == Slot::Ready;
}

bool DesktopAdNetwork::Show(AdKind kind) {
    if (showing_) return false;
    {
        std::lock_guard lock(mutex_);
        Request& request = RequestOf(kind);
        if (request.slot != Slot::Ready) return false;
        request.slot = Slot::Empty;
        ++request.generation;
    }
    const float length = LengthOf(kind);
    // The last two values are canClose and rewardEarned: a rewarded video can be closed from the
    // start, giving up the reward, while an interstitial has to play through first.
    showing_ = ShowingAd{kind, length, length, kind == AdKind::Rewarded, false};
    channel_.Raise({kind, AdEventType::Opened, ""});
    if (kind == AdKind::Rewarded) channel_.Raise({kind, AdEventType::Started, ""});
    // Handles a length of 0: the advertisement is finished at once, and any Rewarded event is
    // queued after Opened and Started.
    Play(0);
    return true;
}

void DesktopAdNetwork::Play(float seconds) {
    if (!showing_) return;
    // A negative step counts as 0, so time on screen never runs backwards.
    showing_->secondsLeft = std::max(0.0f, showing_->secondsLeft - std::max(0.0f, seconds));
    if (showing_->secondsLeft > kLastMoment) return;
    // Snapped to exactly 0 because a remainder such as 0.00005 also ends up here, and the
    // automatic close in Tick tests for 0 or less.
    showing_->secondsLeft = 0;
    showing_->canClose = true;
    // Tick keeps calling Play after the end while the advertisement stays open; without the
    // rewardEarned test the reward would be raised again each frame.
    if (showing_->kind == AdKind::Rewarded && !showing_->rewardEarned) {
        showing_->rewardEarned = true;
        channel_.Raise({AdKind::Rewarded, AdEventType::Rewarded, ""});
    }
}

void DesktopAdNetwork::Tick(float dt) {
    if (!showing_) return;
    // Played before the close test, so an advertisement ending in this frame can also close in it,
    // with Rewarded queued ahead of Closed.
    Play(dt);
    // Without the setting, headless runs close finished advertisements by themselves, having no
    // player to press the button.
    const bool autoclose = settings::GetBool("ads.autoclose", Engine::Main().headless());
    if (AdOverlay::CloseRequested(static_cast<float>(Screen::width()), static_cast<float>(Screen::height())) ||
        (autoclose && showing_->secondsLeft <= 0)) {
        Close();
    }
}

bool DesktopAdNetwork::Close() {
    // CloseRequested does not look at canClose, so an early press on an interstitial is turned
    // down here.
    if (!showing_ || !showing_->canClose) return false;
    // Copied first because reset() destroys the value that the Closed event needs.
    const AdKind kind = showing_->kind;
    showing_.reset();
    channel_.Raise({kind, AdEventType::Closed, ""});
    return true;
}

void DesktopAdNetwork::WatchToEnd() {
    // Takes the whole remainder in one step, with the same reward and canClose changes as normal
    // play; the advertisement stays on screen until closed.
    if (showing_) Play(showing_->secondsLeft);
}

}  // namespace vq
