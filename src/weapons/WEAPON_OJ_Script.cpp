/*
 * Shows one weapon model at a time on a turning object. Awake indexes the models by Weapon_Index
 * and hides them, so it has to run before Weapon_OJ_View can find one.
 */
#include "weapons/WEAPON_OJ_Script.h"

#include "platform/core/Time.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/LoadContext.h"
#include "weapons/WEAPON_Script.h"

VQ_REGISTER_COMPONENT(WEAPON_OJ_Script);

void WEAPON_OJ_Script::Load(const vq::Json& fields, const vq::LoadContext& context) {
    Rotate_OJ = context.Object(fields, "Rotate_OJ");
    Weapon_OJ = context.Objects(fields, "Weapon_OJ");
}

void WEAPON_OJ_Script::Awake() {
    for (vq::GameObject* model : Weapon_OJ) {
        if (!model) continue;
        // If two models share an index, the first in the list keeps it.
        if (WEAPON_Script* weapon = model->GetComponent<WEAPON_Script>()) Weapon_Script.try_emplace(weapon->Weapon_Index, weapon);
        model->SetActive(false);
    }
}

void WEAPON_OJ_Script::Update() {
    if (Rotate_OJ) Rotate_OJ->transform().Rotate({0, vq::Time::deltaTime() * Rotate_Degrees_Per_Second, 0});
}

// An empty slot or a model without a WEAPON_Script also gives 0.
int WEAPON_OJ_Script::Weapon_OJ_Index(int List_Index) const {
    if (List_Index < 0 || List_Index >= static_cast<int>(Weapon_OJ.size()) || !Weapon_OJ[List_Index]) return 0;
    const WEAPON_Script* weapon = Weapon_OJ[List_Index]->GetComponent<WEAPON_Script>();
    return weapon ? weapon->Weapon_Index : 0;
}

// An index that is not in the map leaves every listed model hidden.
void WEAPON_OJ_Script::Weapon_OJ_View(int Weapon_Index) {
    for (vq::GameObject* model : Weapon_OJ)
        if (model) model->SetActive(false);
    if (auto found = Weapon_Script.find(Weapon_Index); found != Weapon_Script.end()) found->second->Weapon_View(true);
}
