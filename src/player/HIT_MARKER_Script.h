#pragma once
// The marker at the crosshair that tells a shot landed: white ticks for a hit, larger gold ones
// for a head shot, red ones that pop for a kill, each with its own short tick of a sound (an
// interface sound, kept under the shots), gone in a moment. A new marker replaces the one shown.
// It sits on the stage screens (tools/screens/make_screens.py):
//   {"type": "HIT_MARKER_Script", "Hit_OJ": "...", "Head_Shot_OJ": "...", "Kill_OJ": "...",
//    "Hit_Sound": 78, "Head_Shot_Sound": 79, "Kill_Sound": 80, "Sound_Volume": 0.4,
//    "Hold_Seconds": 0.08, "Fade_Seconds": 0.18, "Kill_Hold_Seconds": 0.3, "Pop_Scale": 1.5}
#include <array>
#include <vector>

#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Listed.h"
#include "player/HIT_MARKER_KIND.h"

namespace vq {
class GameObject;
class UiImage;
}  // namespace vq

class HIT_MARKER_Script : public vq::Component, public vq::Listed<HIT_MARKER_Script> {
public:
    /// The marker of the stage on screen (the first live one), or null.
    static HIT_MARKER_Script* Stage_Marker();

    void Load(const vq::Json& fields, const vq::LoadContext& context) override;
    void Awake() override;
    void Update() override;

    /// Shows the marker of `Kind` (nothing for NONE) and plays its sound.
    void Marker_View(HIT_MARKER_KIND Kind);
    /// The marker showing now, NONE once it has faded.
    HIT_MARKER_KIND Marker_Now() const { return Now; }
    /// How much of the marker shows, 1 while it holds, falling to 0 as it fades.
    float Marker_Alpha() const;

    float Hold_Seconds = 0.08f;
    float Fade_Seconds = 0.18f;
    float Kill_Hold_Seconds = 0.3f;
    /// A kill's marker starts this much larger and settles to its size as it holds.
    float Pop_Scale = 1.5f;
    float Sound_Volume = 0.4f;

private:
    struct Marker {
        vq::GameObject* Object = nullptr;
        int Sound = 0;
        /// Each picture of the marker and its authored colour.
        std::vector<std::pair<vq::UiImage*, vq::Color>> Pictures;
    };
    Marker& Of(HIT_MARKER_KIND Kind) { return Markers[static_cast<int>(Kind) - 1]; }
    void Paint(float Alpha, float Scale);

    std::array<Marker, 3> Markers;
    HIT_MARKER_KIND Now = HIT_MARKER_KIND::NONE;
    float Shown_Time = 0;
};
