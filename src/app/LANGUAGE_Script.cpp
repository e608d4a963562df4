/*
 * Looks up a label's text through the hub on every enable, and once more after the services start
 * if it was shown earlier. Text_Index comes from the scene data and Text from the component's own
 * object.
 */
#include "app/LANGUAGE_Script.h"

#include "app/Link_Script.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UiText.h"

VQ_REGISTER_COMPONENT(LANGUAGE_Script);

void LANGUAGE_Script::Load(const vq::Json& fields, const vq::LoadContext&) { Text_Index = fields.Get("Text_Index", Text_Index); }

void LANGUAGE_Script::Awake() { Text = gameObject().GetComponent<vq::UiText>(); }

void LANGUAGE_Script::OnEnable() {
    // Without a UiText on the object there is nothing to fill.
    if (Text_Index == -1 || !Text) return;
    Fill();
    // The language is one of the saved options, read when the hub starts its services.
    if (!Link_Script::i().Service_Start_Check) StartRoutine(Fill_When_Options_Read());
}

void LANGUAGE_Script::Fill() { Text->SetText(Link_Script::i().Text_Data(Text_Index)); }

vq::Routine LANGUAGE_Script::Fill_When_Options_Read() {
    while (!Link_Script::i().Service_Start_Check) co_await vq::NextFrame();
    Fill();
}
