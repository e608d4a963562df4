#pragma once
// The advertising service. This build has no advertising network: it starts and
// offers no advertisement.
#include "platform/scene/Component.h"

class AdMob_Script : public vq::Component {
public:
    static AdMob_Script& i();

    void AdMob_Init(bool _Debug_Check, bool Test_AD_Use);

    bool Debug_Check = false;
    bool Test_AD_Check = false;
};
