#pragma once
// On a desktop the tutorial's pages name the keys in use: while keyboard, mouse or a pad play, a
// page written for thumbs ("Tap reload ...") reads its desktop sentence with the bound key filled
// in ("Press R to reload ..."); a touch brings the thumbs' sentence back. The move page's picture
// shows keys while keys and mouse play, else a stick (the thumbs' or a pad's). It sits on the tutorial panel and
// rewrites the page labels after they have filled themselves.
//   {"type": "TUTORIAL_KEY_TEXT_Script", "Stick_Picture_OJ": "...", "Keys_Picture_OJ": "..."}
#include <string>

#include "platform/scene/Component.h"

class TUTORIAL_KEY_TEXT_Script : public vq::Component {
public:
    void Load(const vq::Json& fields, const vq::LoadContext& context) override;
    void LateUpdate() override;

    /// The page's text as the input in use reads it, from its thumbs' text index; an index with
    /// no desktop sentence keeps its text.
    static std::string Page_Text(int Touch_Text_Index);

    vq::GameObject* Stick_Picture_OJ = nullptr;
    vq::GameObject* Keys_Picture_OJ = nullptr;
};
