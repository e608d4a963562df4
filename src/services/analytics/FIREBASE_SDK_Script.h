#pragma once
// Analytics and push topics. This build has no analytics client: events are dropped.
#include "platform/scene/Component.h"

class FIREBASE_SDK_Script : public vq::Component {
public:
    static FIREBASE_SDK_Script& i();

    void Firebase_Init(bool _Debug_Check);

    bool Debug_Check = false;
};
