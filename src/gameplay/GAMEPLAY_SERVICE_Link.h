#pragma once
// The stage's door to what lies outside it: the advertising service, the cross-promotion slot,
// analytics events, the device's country and the scene move. By default each call goes to the
// service that answers it (AdMob_Script, TEST_AD_Script, FIREBASE_SDK_Script, VKL_PLUGIN_Script,
// Link_Script); where a service does not offer the call yet, nothing is loaded and nothing is
// sent. A test or a tool may put another link in its place.
#include <memory>
#include <string>

#include "services/ads/AD_KIND.h"

class GAMEPLAY_SERVICE_Link {
public:
    virtual ~GAMEPLAY_SERVICE_Link() = default;

    virtual bool AD_IsLoad_Check(AD_KIND Ad_Kind);
    virtual void AD_Show(AD_KIND Ad_Kind, AD_ReceiveDelegate Receive);
    /// True when the cross-promotion panel takes the interstitial slot (it then calls back).
    virtual bool Test_AD_Check(AD_ReceiveDelegate Receive);
    virtual void Firebase_LogEvent(const std::string& Event_Name);
    virtual std::string Get_Country();
    virtual void Scene_Move(const std::string& Scene_Name);

    static GAMEPLAY_SERVICE_Link& i();
    /// Replaces the link; null gives back the default one.
    static void Use(std::unique_ptr<GAMEPLAY_SERVICE_Link> Link);
};
