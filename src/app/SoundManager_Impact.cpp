/*
 * Picks the impact sound once, when the component starts, and hands it to the SoundManager
 * together with the object's own source.
 */
#include "app/SoundManager_Impact.h"

#include "app/SoundManager.h"
#include "app/SoundManager_Map.h"
#include "platform/components/AudioSourceComponent.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"

VQ_REGISTER_COMPONENT(IMPACT_SOUND_Script);

void IMPACT_SOUND_Script::Load(const vq::Json& fields, const vq::LoadContext& context) {
    Component::Load(fields, context);
    Surface = fields.Get("Surface", "");
}

void IMPACT_SOUND_Script::Start() {
    // An empty name must not reach Surface_Sound_Of, which would warn and give concrete instead of
    // the map's walls.
    const SURFACE_SOUND& surface = Surface.empty() ? MAP_SOUND_Script::Wall() : Surface_Sound_Of(Surface);
    SoundManager::i().Sound_One_Play(gameObject().GetComponent<vq::AudioSourceComponent>(), surface.Impact_Sound);
}
