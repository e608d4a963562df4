#include "menus/AD_FREE_TIME_Script.h"

#include "platform/core/Log.h"
#include "platform/scene/SingleComponent.h"

AD_FREE_TIME_Script& AD_FREE_TIME_Script::i() { return vq::SingleComponent<AD_FREE_TIME_Script>("AD_FREE_TIME_Script"); }

void AD_FREE_TIME_Script::AD_Free_Time_Script_Start() {
    vq::log::Info("AD_FREE_TIME_Script: started, free gold is not offered in this build");
}
