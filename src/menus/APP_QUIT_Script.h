#pragma once
// The quit confirmation: "Yes_Button" ends the application, "No_Button" or the back key closes it.
#include <string>

#include "platform/scene/Component.h"

class APP_QUIT_Script : public vq::Component {
public:
    void Awake() override;
    void Start() override;
    void Update() override;
    void Button_Up_Event(const std::string& Button_OJ_Name);
    void Button_Down_Event(const std::string&) {}
};
