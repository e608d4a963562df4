#pragma once
// Small helpers the menu panels share: null-safe showing and labelling of authored objects,
// reading authored references, listening to the panel's buttons, removing a panel.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/json/Json.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/LoadContext.h"

namespace vq {
class Component;
class UiText;
}  // namespace vq

class MENU_UI {
public:
    static void Show(vq::GameObject* OJ, bool View_Check);
    static bool Shown(const vq::GameObject* OJ);
    static void Set_Text(vq::UiText* Label, std::string Text);
    /// "1,234,567"
    static std::string Comma(int Value);

    template <typename T>
    static std::vector<T*> Components_Of(const vq::LoadContext& context, const vq::Json& fields, std::string_view key) {
        std::vector<T*> found;
        for (vq::GameObject* object : context.Objects(fields, key)) found.push_back(object ? object->GetComponent<T>() : nullptr);
        return found;
    }

    /// Routes the "Button_Up_Event" and "Button_Down_Event" messages the buttons send to the panel.
    static void Listen_Buttons(vq::Component& Panel, std::function<void(const std::string&)> Up_Event,
                               std::function<void(const std::string&)> Down_Event = {});
    /// The back key went down this frame and the panel is the front one.
    static bool Back_Key_On(vq::Component& Panel);
    static void To_Front(vq::Component& Panel);
    static void Remove(vq::Component& Panel);
};
