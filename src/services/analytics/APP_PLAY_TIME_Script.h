#pragma once
// Daily play-time tracking. This build records nothing yet.
#include "platform/scene/Component.h"

class APP_PLAY_TIME_Script : public vq::Component {
public:
    static APP_PLAY_TIME_Script& i();

    void App_Play_Time_Init();
};
