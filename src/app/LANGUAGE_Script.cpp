#include "app/LANGUAGE_Script.h"

#include "app/Link_Script.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UiText.h"

VQ_REGISTER_COMPONENT(LANGUAGE_Script);

void LANGUAGE_Script::Load(const vq::Json& fields, const vq::LoadContext&) { Text_Index = fields.Get("Text_Index", Text_Index); }

void LANGUAGE_Script::Awake() { Text = gameObject().GetComponent<vq::UiText>(); }

void LANGUAGE_Script::OnEnable() {
    if (Text_Index != -1 && Text) Text->SetText(Link_Script::i().Text_Data(Text_Index));
}
