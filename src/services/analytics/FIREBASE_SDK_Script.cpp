#include "services/analytics/FIREBASE_SDK_Script.h"

#include "platform/core/Log.h"
#include "platform/scene/SingleComponent.h"

FIREBASE_SDK_Script& FIREBASE_SDK_Script::i() { return vq::SingleComponent<FIREBASE_SDK_Script>("FIREBASE_SDK_Script"); }

void FIREBASE_SDK_Script::Firebase_Init(bool _Debug_Check) {
    Debug_Check = _Debug_Check;
    vq::log::Info("FIREBASE_SDK_Script: started without an analytics client, events are dropped");
}
