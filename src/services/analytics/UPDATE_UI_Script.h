#pragma once
// The update dialog: its update button remembers that the player went to the store and opens
// the game's store page; the exit button and the back key close it.
#include <string>

#include "app/Delegates.h"
#include "platform/scene/Component.h"

namespace vq {
class UiText;
}

class UPDATE_UI_Script : public vq::Component {
public:
    void Load(const vq::Json& fields, const vq::LoadContext& context) override;
    void Awake() override;
    void Start() override;
    void Update() override;

    void UI_Init(Delegate_Void Del_Void);
    void Button_Up_Event(const std::string& Button_OJ_Name);
    void Button_Down_Event(const std::string&) {}
    void Update_Url_Open();

private:
    void Close();

    Delegate_Void UI_Exit_Del;
    vq::UiText* Body_Text = nullptr;  ///< the sentence naming the reward
    bool Initialised = false;
};
