/*
 * Loads as the common button does, then sets NO_SOUND last so the base load cannot override it.
 */
#include "services/ads/TEST_AD_Button_Script.h"

#include "platform/scene/ComponentRegistry.h"

VQ_REGISTER_COMPONENT(TEST_AD_Button_Script);

void TEST_AD_Button_Script::Load(const vq::Json& fields, const vq::LoadContext& context) {
    Button_Script::Load(fields, context);
    Sound_Button_Type = SOUND_BUTTON_TYPE::NO_SOUND;
}
