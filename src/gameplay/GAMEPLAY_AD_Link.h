#pragma once
// The stage's door to the advertising service and the cross-promotion slot. By default it asks
// AdMob_Script and TEST_AD_Script where they offer these calls, and finds nothing loaded where
// they do not; a test or a tool may put another service in its place.
#include <memory>

#include "gameplay/AD_CONTRACT.h"

class GAMEPLAY_AD_Link {
public:
    virtual ~GAMEPLAY_AD_Link() = default;

    virtual bool AD_IsLoad_Check(AD_KIND Ad_Kind);
    virtual void AD_Show(AD_KIND Ad_Kind, AD_ReceiveDelegate Receive);
    /// True when the cross-promotion panel takes the interstitial slot (it then calls back).
    virtual bool Test_AD_Check(AD_ReceiveDelegate Receive);

    static GAMEPLAY_AD_Link& i();
    /// Replaces the service (null gives back the default one).
    static void Use(std::unique_ptr<GAMEPLAY_AD_Link> Link);
};
