#pragma once
// A fixed label that fills itself from the text table in the current language each time it
// shows; Text_Index -1 keeps the authored text.
#include "platform/scene/Component.h"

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
};
