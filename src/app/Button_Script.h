#pragma once
// A button that reports presses and releases to its panel by name ("Button_Down_Event",
// "Button_Up_Event" with the button's name), plays its click, and may shrink while held.
// A release after a drag is no click: no up event and no release sound.
#include <string>

#include "platform/scene/Component.h"
#include "platform/ui/PointerHandler.h"

enum class SOUND_BUTTON_TYPE : int { UP_EVENT = 0, DOWN_EVENT = 1, NO_SOUND = 2 };

class Button_Script : public vq::Component, public vq::PointerHandler {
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
    SOUND_BUTTON_TYPE Sound_Button_Type = SOUND_BUTTON_TYPE::UP_EVENT;
    int Sound_Index = 0;
    bool Button_Down_Ani_Use = false;
    bool Pointer_Down_Check = false;

private:
    void Tell_Panel(const char* event) const;
    void Click_Sound() const;
};
