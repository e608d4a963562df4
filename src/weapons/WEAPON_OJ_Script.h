#pragma once
// The turning display of weapon models in the weapon shop.
//   {"type": "WEAPON_OJ_Script", "Rotate_OJ": "Turntable", "Weapon_OJ": ["Turntable/W10000", ...]}
#include <map>
#include <vector>

#include "platform/scene/Component.h"

namespace vq {
class GameObject;
}
class WEAPON_Script;

class WEAPON_OJ_Script : public vq::Component {
public:
    static constexpr float Rotate_Degrees_Per_Second = 30.0f;

    void Load(const vq::Json& fields, const vq::LoadContext& context) override;
    void Awake() override;
    void Update() override;

    /// The Weapon_Index of the model at a shop list position; 0 outside the list.
    int Weapon_OJ_Index(int List_Index) const;
    /// Hides every model, then shows the one with that index.
    void Weapon_OJ_View(int Weapon_Index);

    vq::GameObject* Rotate_OJ = nullptr;
    std::vector<vq::GameObject*> Weapon_OJ;

private:
    std::map<int, WEAPON_Script*> Weapon_Script;
};
