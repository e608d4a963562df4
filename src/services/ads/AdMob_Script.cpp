#include "services/ads/AdMob_Script.h"

#include "platform/core/Log.h"
#include "platform/scene/SingleComponent.h"

AdMob_Script& AdMob_Script::i() { return vq::SingleComponent<AdMob_Script>("AdMob_Script"); }

void AdMob_Script::AdMob_Init(bool _Debug_Check, bool Test_AD_Use) {
    Debug_Check = _Debug_Check;
    Test_AD_Check = Test_AD_Use;
    vq::log::Info("AdMob_Script: started without an advertising network, no advertisement will show");
}
