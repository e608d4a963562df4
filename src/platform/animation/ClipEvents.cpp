#include "platform/animation/ClipEvents.h"

#include <cmath>

#include "platform/scene/GameObject.h"

namespace vq {
namespace {
// More passes than this in one frame are not played out event by event (a near-zero length).
constexpr double kMaxPassesPerFrame = 64;
}  // namespace

void FireClipEvents(const AnimationClip& clip, double from, double to, bool looping, bool fromIncluded,
                    const Component& player, const unsigned& playback) {
    if (to < from || clip.events().empty()) return;
    const unsigned started = playback;
    const double length = clip.length();
    const bool wraps = looping && length > 0;
    double firstPass = wraps ? std::floor(from / length) : 0;
    double lastPass = wraps ? std::min(std::floor(to / length), firstPass + kMaxPassesPerFrame) : 0;
    for (double pass = firstPass; pass <= lastPass; ++pass) {
        // Index loop over a clip a handler may change: events may be removed or added meanwhile.
        for (std::size_t i = 0; i < clip.events().size(); ++i) {
            double at = pass * length + clip.events()[i].time;
            if (at > to) break;
            if (at < from || (at == from && !fromIncluded)) continue;
            AnimationEvent event = clip.events()[i];
            player.gameObject().SendMessage(event.handler, event.argument);
            if (playback != started || !player.isActiveAndEnabled()) return;
        }
    }
}

}  // namespace vq

