/*
 * Holds the parts of one weapon row and switches its two marks. It keeps no state of its own: the
 * panel's code decides which row is selected or locked and calls both methods.
 */
#include "gameplay/WEAPON_CHANGE_LIST_Script.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/LoadContext.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"

VQ_REGISTER_COMPONENT(WEAPON_CHANGE_LIST_Script);

void WEAPON_CHANGE_LIST_Script::Load(const vq::Json& fields, const vq::LoadContext& context) {
    Select_Img_OJ = context.Object(fields, "Select_Img_OJ");
    Lock_Img_OJ = context.Object(fields, "Lock_Img_OJ");
    // The picture and the name are looked up through their objects; a missing object leaves the
    // pointer null.
    if (vq::GameObject* image = context.Object(fields, "Weapon_Img")) Weapon_Img = image->GetComponent<vq::UiImage>();
    if (vq::GameObject* name = context.Object(fields, "Weapon_Name_Text")) Weapon_Name_Text = name->GetComponent<vq::UiText>();
}

void WEAPON_CHANGE_LIST_Script::Select_View(bool View_Check) {
    if (Select_Img_OJ) Select_Img_OJ->SetActive(View_Check);
}

// Only changes the mark; refusing a locked weapon is left to the panel's button handling.
void WEAPON_CHANGE_LIST_Script::Lock_View(bool View_Check) {
    if (Lock_Img_OJ) Lock_Img_OJ->SetActive(View_Check);
}
