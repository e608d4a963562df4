/*
 * Turns the state of the showing advertisement into a list of rectangles and texts, and tests the
 * frame's input against the close button. Nothing is kept between calls: Layout and CloseRequested
 * both get the button from CloseButton, so the drawn square and the one that reacts agree as long
 * as both are given the same screen size.
 */
#include "platform/outside/AdOverlay.h"

#include <algorithm>
#include <cmath>

#include "platform/input/Input.h"

namespace vq {
namespace {

constexpr Color kBackdrop{0.06f, 0.07f, 0.05f, 1};
constexpr Color kBlood{0.62f, 0.08f, 0.06f, 1};
constexpr Color kBone{0.92f, 0.89f, 0.80f, 1};
constexpr Color kDim{0.55f, 0.55f, 0.50f, 1};
constexpr Color kTrack{0.20f, 0.20f, 0.18f, 1};

// Rounds up, so 4.2 seconds left reads "5" and "0" appears only once the time is over.
std::string SecondsText(float seconds) { return std::to_string(static_cast<int>(std::ceil(std::max(0.0f, seconds)))); }

std::string CountdownText(const ShowingAd& ad) {
    if (ad.kind == AdKind::Rewarded) {
        // The reward text wins over canClose here, because a rewarded advertisement may be
        // closable while its reward is still pending.
        return ad.rewardEarned ? "Reward earned" : "Reward in " + SecondsText(ad.secondsLeft) + " s";
    }
    return ad.canClose ? "" : "Close in " + SecondsText(ad.secondsLeft) + " s";
}

}  // namespace

Rect AdOverlay::CloseButton(float screenWidth, float screenHeight) {
    // On 1920x1080 the side is 97.2 and the margin 38.88, so the square starts at (1783.92,
    // 943.92). Below about 533 pixels on the shorter side the minimum of 48 takes over.
    const float side = std::max(48.0f, std::min(screenWidth, screenHeight) * 0.09f);
    const float margin = side * 0.4f;
    return {screenWidth - margin - side, screenHeight - margin - side, side, side};
}

std::vector<AdOverlayElement> AdOverlay::Layout(const ShowingAd& ad, float screenWidth, float screenHeight) {
    using Role = AdOverlayElement::Role;
    std::vector<AdOverlayElement> elements;
    elements.push_back({Role::Backdrop, {0, 0, screenWidth, screenHeight}, kBackdrop, ""});
    const float line = screenHeight * 0.12f;
    elements.push_back({Role::Title, {0, screenHeight * 0.55f, screenWidth, line}, kBlood, "VANTORQUILL"});
    elements.push_back({Role::Tagline, {0, screenHeight * 0.45f, screenWidth, line * 0.5f}, kBone,
                        "200 stages. One rifle. Hold the line."});
    elements.push_back({Role::Countdown, {0, screenHeight * 0.2f, screenWidth, line * 0.4f}, kDim, CountdownText(ad)});
    const Rect track{screenWidth * 0.1f, screenHeight * 0.1f, screenWidth * 0.8f, std::max(4.0f, screenHeight * 0.01f)};
    // With 6 of 15 seconds left the bar is 0.6 full. A zero length counts as fully played, which
    // also avoids dividing by zero.
    const float played = ad.length > 0 ? std::clamp(1.0f - ad.secondsLeft / ad.length, 0.0f, 1.0f) : 1.0f;
    elements.push_back({Role::ProgressTrack, track, kTrack, ""});
    elements.push_back({Role::ProgressFill, {track.x, track.y, track.width * played, track.height}, kBlood, ""});
    if (ad.canClose) {
        const Rect close = CloseButton(screenWidth, screenHeight);
        elements.push_back({Role::CloseButton, close, kTrack, ""});
        elements.push_back({Role::CloseLabel, close, kBone, "X"});
    }
    return elements;
}

bool AdOverlay::CloseRequested(float screenWidth, float screenHeight) {
    if (Input::backKeyDown()) return true;
    const Rect close = CloseButton(screenWidth, screenHeight);
    // Where the press began is not checked: a release inside the square is enough.
    if (Input::GetMouseButtonUp(MouseButton::Left) && close.Contains(Input::mousePosition())) return true;
    return std::ranges::any_of(Input::touches(), [&](const Touch& touch) {
        return touch.phase == TouchPhase::Ended && close.Contains(touch.position);
    });
}

}  // namespace vq
