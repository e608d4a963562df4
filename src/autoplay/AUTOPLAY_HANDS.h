#pragma once
// The bot's hands: taps on buttons by object name, fingers that stay on the glass (thumbs and
// held buttons) and the back key. Everything goes through the input layer, as a player's
// touches would; a button that is not on screen is simply not pressed.
#include <map>
#include <string_view>

#include "platform/core/Math.h"

namespace vq {
class GameObject;
}

class AUTOPLAY_HANDS {
public:
    /// The object of that name when it is shown (active in the hierarchy), else null.
    static vq::GameObject* Visible(std::string_view name);
    /// The shown object of that name inside `panel` (the panel itself included), else null.
    static vq::GameObject* Visible_In(vq::GameObject& panel, std::string_view name);
    /// The panel drawn on top of the screen canvas (its last shown child), else null.
    static vq::GameObject* Front_Panel();
    /// The centre of a shown interface object in screen pixels.
    static vq::Vec2 Centre(const vq::GameObject& object);

    /// A tap on the named button; false when it is not on screen.
    bool Press(std::string_view name);
    /// A tap on the named button inside `panel`; false when it is not shown there.
    bool Press_In(vq::GameObject& panel, std::string_view name);
    /// Puts a finger down at `position`, or slides it there when it is already down.
    void Touch(int finger, vq::Vec2 position);
    /// Holds a finger on the named button; false (and the finger lifted) when it is not shown.
    bool Hold(int finger, std::string_view name);
    void Lift(int finger);
    void Lift_All();
    bool Down(int finger) const { return Fingers.count(finger) > 0; }
    /// The phone's back key: down now, up at the next frame.
    void Back_Key();
    /// Once per frame, before the rest: keeps the device in use at touch and finishes last
    /// frame's key taps.
    void Frame();

private:
    static bool Tap(vq::GameObject* button, std::string_view name);

    std::map<int, vq::Vec2> Fingers;
    std::map<int, long> Landed;  // the frame each finger last came down
    bool Back_Key_Held = false;
};
