#include "app/SoundManager_Impact.h"

#include "app/SoundManager.h"
#include "app/SoundManager_Map.h"
#include "platform/components/AudioSourceComponent.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"

VQ_REGISTER_COMPONENT(IMPACT_SOUND_Script);

void IMPACT_SOUND_Script::Start() {
    SoundManager::i().Sound_One_Play(gameObject().GetComponent<vq::AudioSourceComponent>(), MAP_SOUND_Script::Wall().Impact_Sound);
}
