#pragma once
// The store-review prompt: either button opens the game's store page and closes it; the back
// key does nothing here.
#include <string>

#include "app/Delegates.h"
#include "platform/scene/Component.h"

class REVIEW_UI_Script : public vq::Component {
public:
    void Awake() override;
    void UI_Init(Delegate_Void Del_void);
    void Button_Up_Event(const std::string& Button_OJ_Name);
    void Button_Down_Event(const std::string&) {}

private:
    Delegate_Void UI_Exit_Del;
};
