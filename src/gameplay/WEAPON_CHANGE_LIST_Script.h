#pragma once
// One row of the weapon-change list: the weapon's picture and name are authored; the logic
// switches the selection and lock marks.
#include "platform/scene/Component.h"

namespace vq {
class GameObject;
class UiImage;
class UiText;
}  // namespace vq

class WEAPON_CHANGE_LIST_Script : public vq::Component {
public:
    void Load(const vq::Json& fields, const vq::LoadContext& context) override;

    void Select_View(bool View_Check);
    void Lock_View(bool View_Check);

    vq::GameObject* Select_Img_OJ = nullptr;
    vq::UiImage* Weapon_Img = nullptr;
    vq::GameObject* Lock_Img_OJ = nullptr;
    vq::UiText* Weapon_Name_Text = nullptr;
};
