#pragma once
// The free-gold timer. This build keeps no timer yet: free gold is never ready.
#include "platform/scene/Component.h"

class AD_FREE_TIME_Script : public vq::Component {
public:
    static AD_FREE_TIME_Script& i();

    void AD_Free_Time_Script_Start();
};
