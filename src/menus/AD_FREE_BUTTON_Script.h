#pragma once
// A plain button relay: tells its panel of presses and releases by name, with no sound and no
// press animation; a release after a drag is no click.
//   {"type": "AD_FREE_BUTTON_Script", "Panel_Transform": "AD_FREE_GOLD_UI_Panel"}
#include <string>

#include "platform/scene/Component.h"
#include "platform/ui/PointerHandler.h"

class AD_FREE_BUTTON_Script : public vq::Component, public vq::PointerHandler {
public:
    void Load(const vq::Json& fields, const vq::LoadContext& context) override;
    void Awake() override;
    void OnPointerDown(const vq::PointerEvent& e) override;
    void OnPointerUp(const vq::PointerEvent& e) override;

    void Change_OJ_Name(const std::string& Change_Name) { Transform_Name = Change_Name; }

    vq::GameObject* Panel_Transform = nullptr;

private:
    std::string Transform_Name;
};
