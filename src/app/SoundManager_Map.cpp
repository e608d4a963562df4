/*
 * Turns surface names into step and impact sound numbers and remembers which map is open. Starting
 * a map publishes its ground and walls through file-wide pointers, which Ground() and Wall() read
 * without needing the map object, and passes its sources to the SoundManager. Destroying the map
 * withdraws the surfaces, and without one both read as concrete.
 */
#include "app/SoundManager_Map.h"

#include <array>

#include "app/SoundManager.h"
#include "platform/components/AudioSourceComponent.h"
#include "platform/core/Log.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/LoadContext.h"

VQ_REGISTER_COMPONENT(MAP_SOUND_Script);

namespace {

// Sound numbers from assets/sounds/INDEX.md.
constexpr std::array<SURFACE_SOUND, 6> kSurfaces{{
    {"concrete", 63, 38},
    {"asphalt", 62, 38},
    {"dirt", 64, 71},
    {"tile", 65, 38},
    {"metal", 66, 69},
    {"wood", 63, 70},
}};

// Points into kSurfaces, which lives as long as the program, so the pointer cannot dangle; null
// means no map is open.
const SURFACE_SOUND* Open_Ground = nullptr;
const SURFACE_SOUND* Open_Wall = nullptr;
const MAP_SOUND_Script* Open_Map = nullptr;

vq::AudioSourceComponent* Source_Field(const vq::Json& fields, const vq::LoadContext& context, std::string_view key) {
    vq::GameObject* object = context.Object(fields, key);
    return object ? object->GetComponent<vq::AudioSourceComponent>() : nullptr;
}

}  // namespace

const SURFACE_SOUND& Surface_Sound_Of(std::string_view name) {
    for (const SURFACE_SOUND& surface : kSurfaces)
        if (surface.Name == name) return surface;
    vq::log::Warning("MAP_SOUND_Script: no surface " + std::string(name) + ", heard as concrete");
    // The fallback depends on concrete staying first in the table.
    return kSurfaces[0];
}

void MAP_SOUND_Script::Load(const vq::Json& fields, const vq::LoadContext& context) {
    Ambience_Sound = fields.Get("Ambience_Sound", Ambience_Sound);
    Bed_Sound = fields.Get("Bed_Sound", Bed_Sound);
    Ambience_Source = Source_Field(fields, context, "Ambience_Source");
    Bed_Source = Source_Field(fields, context, "Bed_Source");
    Ground_Surface = fields.Get("Ground_Surface", Ground_Surface.c_str());
    Wall_Surface = fields.Get("Wall_Surface", Wall_Surface.c_str());
}

void MAP_SOUND_Script::Start() {
    Open_Map = this;
    Open_Ground = &Surface_Sound_Of(Ground_Surface);
    Open_Wall = &Surface_Sound_Of(Wall_Surface);
    SoundManager::i().Map_Sound_Play(Ambience_Source, Ambience_Sound, Bed_Source, Bed_Sound);
}

void MAP_SOUND_Script::OnDestroy() {
    // If the next map starts before this one is destroyed, Open_Map already names the new one, and
    // this late cleanup must not wipe its surfaces.
    if (Open_Map != this) return;
    Open_Map = nullptr;
    Open_Ground = Open_Wall = nullptr;
}

const SURFACE_SOUND& MAP_SOUND_Script::Ground() { return Open_Ground ? *Open_Ground : kSurfaces[0]; }
const SURFACE_SOUND& MAP_SOUND_Script::Wall() { return Open_Wall ? *Open_Wall : kSurfaces[0]; }
