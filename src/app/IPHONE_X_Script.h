#pragma once
// The notched-screen fit of the other phone system; this build leaves the panel as it is.
#include "platform/scene/Component.h"

class IPHONE_X_Script : public vq::Component {
public:
    void IPhoneX_Screen_Check() {}
    bool Android_Check() const { return true; }
};
