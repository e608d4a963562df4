#pragma once
// Inside the audio module only: the open device and its context, the clock sounds are
// measured by, the listener, and the filter calls of the EFX extension.
#include <AL/al.h>
#include <AL/efx.h>

#include "platform/core/Math.h"

namespace vq::audio_device {

/// True when a device (or a capture) mixes sound.
bool IsOpen();
bool IsSilent();
/// Seconds: game time when silent or capturing, real time when playing on a device.
double Now();
Vec3 Listener();
/// Null when the device has no EFX: sounds far away are then only quieter.
struct Efx {
    LPALGENFILTERS GenFilters = nullptr;
    LPALDELETEFILTERS DeleteFilters = nullptr;
    LPALFILTERI Filteri = nullptr;
    LPALFILTERF Filterf = nullptr;
};
const Efx* Filters();
/// When sound.solo is set: whether this class (by index) is heard.
bool ClassHeard(int soundClass);

}  // namespace vq::audio_device
