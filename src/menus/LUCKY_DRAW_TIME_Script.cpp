#include "menus/LUCKY_DRAW_TIME_Script.h"

#include "platform/core/Log.h"
#include "platform/scene/SingleComponent.h"

LUCKY_DRAW_TIME_Script& LUCKY_DRAW_TIME_Script::i() { return vq::SingleComponent<LUCKY_DRAW_TIME_Script>("LUCKY_DRAW_TIME_Script"); }

void LUCKY_DRAW_TIME_Script::Lucky_Draw_Script_Start() {
    vq::log::Info("LUCKY_DRAW_TIME_Script: started, the free draw is not offered in this build");
}
