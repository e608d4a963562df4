#pragma once
// The network-error dialog: "OK_Button" or the back key closes it.
#include <string>

#include "platform/scene/Component.h"

class NETWORK_ERROR_Script : public vq::Component {
public:
    void Awake() override;
    void Start() override;
    void Update() override;
    void Button_Up_Event(const std::string& Button_OJ_Name);
    void Button_Down_Event(const std::string&) {}
};
