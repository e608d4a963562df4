#pragma once
// A fixed label that fills itself from the text table in the current language each time it
// shows; Text_Index -1 keeps the authored text. Shown before the saved options are read (a map
// opened straight from the command line), it fills itself again once they are.
#include "platform/scene/Component.h"
#include "platform/scene/Routine.h"

namespace vq {
class UiText;
}

class LANGUAGE_Script : public vq::Component {
public:
    void Load(const vq::Json& fields, const vq::LoadContext& context) override;
    void Awake() override;
    void OnEnable() override;

    int Text_Index = -1;
    vq::UiText* Text = nullptr;

private:
    void Fill();
    vq::Routine Fill_When_Options_Read();
};
