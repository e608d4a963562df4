#pragma once
// A map's own sound, on one object of each map scene: its quiet ambience and the low music
// bed of play, started when the map opens, and what its ground and walls are made of, which
// picks the steps and the bullet impacts heard on it.
//   {"type": "MAP_SOUND_Script", "Ambience_Sound": 72, "Bed_Sound": 77,
//    "Ambience_Source": "Ambience", "Bed_Source": "Bed",
//    "Ground_Surface": "asphalt", "Wall_Surface": "concrete"}
#include <string>
#include <string_view>

#include "platform/scene/Component.h"

namespace vq {
class AudioSourceComponent;
}

/// What a surface sounds like: a step on it and a bullet hitting it (sound numbers).
struct SURFACE_SOUND {
    std::string_view Name;
    int Step_Sound;
    int Impact_Sound;
};
/// By name ("asphalt", "concrete", "dirt", "tile", "metal", "wood"); concrete for an unknown one.
const SURFACE_SOUND& Surface_Sound_Of(std::string_view name);

class MAP_SOUND_Script : public vq::Component {
public:
    void Load(const vq::Json& fields, const vq::LoadContext& context) override;
    void Start() override;
    void OnDestroy() override;

    /// The open map's ground and walls (concrete when no map says).
    static const SURFACE_SOUND& Ground();
    static const SURFACE_SOUND& Wall();

    int Ambience_Sound = 0;
    int Bed_Sound = 0;
    vq::AudioSourceComponent* Ambience_Source = nullptr;
    vq::AudioSourceComponent* Bed_Source = nullptr;
    std::string Ground_Surface = "concrete";
    std::string Wall_Surface = "concrete";
};
