#include "services/analytics/APP_PLAY_TIME_Script.h"

#include "platform/core/Log.h"
#include "platform/scene/SingleComponent.h"

APP_PLAY_TIME_Script& APP_PLAY_TIME_Script::i() { return vq::SingleComponent<APP_PLAY_TIME_Script>("APP_PLAY_TIME_Script"); }

void APP_PLAY_TIME_Script::App_Play_Time_Init() {
    vq::log::Info("APP_PLAY_TIME_Script: started, play time is not recorded in this build");
}
