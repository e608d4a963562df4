#pragma once
// A button of the promotion panel: reports presses and releases to its panel by name, with no
// click sound, and shrinks while held. A release after a drag is no click.
#include <string>

#include "platform/scene/Component.h"
#include "platform/ui/PointerHandler.h"

class TEST_AD_Button_Script : public vq::Component, public vq::PointerHandler {
public:
    static constexpr float Pressed_Scale = 0.7f;
    static constexpr float Scale_Speed = 15.0f;

    void Load(const vq::Json& fields, const vq::LoadContext& context) override;
    void Awake() override;
    void Update() override;
    void OnDisable() override { Pointer_Down_Check = false; }

    void OnPointerDown(const vq::PointerEvent& e) override;
    void OnPointerUp(const vq::PointerEvent& e) override;

    void Change_OJ_Name(const std::string& Change_Name) { Transform_Name = Change_Name; }

    vq::GameObject* Panel_Transform = nullptr;
    std::string Transform_Name;
    bool Button_Down_Ani_Use = true;
    bool Pointer_Down_Check = false;

private:
    void Tell_Panel(const char* event) const;
};
