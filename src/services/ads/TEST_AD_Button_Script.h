#pragma once
// A button of the promotion panel: the common button (reports presses and releases to its
// panel by name, shrinks while held, a release after a drag is no click) without click sounds.
#include "app/Button_Script.h"

class TEST_AD_Button_Script : public Button_Script {
public:
    void Load(const vq::Json& fields, const vq::LoadContext& context) override;
};
