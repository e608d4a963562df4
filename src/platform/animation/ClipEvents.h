#pragma once
// Firing a clip's events as playback moves on: each event whose moment lies in the stretch just
// played is sent, by handler name, to the animated object's components.
#include "platform/animation/AnimationClip.h"

namespace vq {

class Component;

/// The stretch of playback from `from` to `to` seconds since the clip started (a looping clip
/// passes each event once per pass). `fromIncluded` counts an event exactly at `from` (the very
/// first stretch). Sending stops when a handler switches `player` off or changes `playback`
/// (the player counts each Play and Stop there).
void FireClipEvents(const AnimationClip& clip, double from, double to, bool looping, bool fromIncluded,
                    const Component& player, const unsigned& playback);

}  // namespace vq
