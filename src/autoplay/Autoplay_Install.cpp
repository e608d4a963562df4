/*
 * Starts the scene counting first, then obtains the bot's single component.
 */
#include "autoplay/Autoplay_Install.h"

#include "autoplay/AUTOPLAY_Script.h"
#include "platform/scene/SingleComponent.h"

void Autoplay_Install() {
    AUTOPLAY_Script::Count_Scenes();
    vq::SingleComponent<AUTOPLAY_Script>("AUTOPLAY_Script");
}
