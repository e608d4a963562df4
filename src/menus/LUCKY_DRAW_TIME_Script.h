#pragma once
// The free lucky-draw timer. This build keeps no timer yet: the free draw is never ready.
#include "platform/scene/Component.h"

class LUCKY_DRAW_TIME_Script : public vq::Component {
public:
    static LUCKY_DRAW_TIME_Script& i();

    void Lucky_Draw_Script_Start();
};
