/*
 * Finds interface objects by name and turns the bot's decisions into presses, touches and keys.
 * Both kinds of press end in Tap, which refuses a covered button, while Hold keeps a finger on a
 * button through Touch. Fingers holds the last place sent for each finger that is down: Touch adds
 * an entry and Lift removes it. Frame has to run each frame, since it lets go of the back key
 * pressed before.
 */
#include "autoplay/AUTOPLAY_HANDS.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"
#include "platform/ui/UiEvents.h"
#include "platform/ui/UiLayout.h"

vq::GameObject* AUTOPLAY_HANDS::Visible(std::string_view name) {
    vq::GameObject* found = vq::World::Main().Find(name);
    return found && found->activeInHierarchy() ? found : nullptr;
}

// Searches depth first and takes the first match. A hidden object ends the search of its whole
// branch, so a shown child under a hidden parent is not found.
vq::GameObject* AUTOPLAY_HANDS::Visible_In(vq::GameObject& panel, std::string_view name) {
    if (!panel.activeInHierarchy()) return nullptr;
    if (panel.name() == name) return &panel;
    for (vq::Transform* child : panel.transform().children())
        if (vq::GameObject* found = Visible_In(child->gameObject(), name)) return found;
    return nullptr;
}

vq::GameObject* AUTOPLAY_HANDS::Front_Panel() {
    vq::GameObject* canvas = Visible("Canvas");
    if (!canvas) return nullptr;
    const auto& children = canvas->transform().children();
    for (auto child = children.rbegin(); child != children.rend(); ++child)
        if ((*child)->gameObject().activeInHierarchy()) return &(*child)->gameObject();
    return nullptr;
}

vq::Vec2 AUTOPLAY_HANDS::Centre(const vq::GameObject& object) { return vq::UiLayout::ScreenRectOf(object).Center(); }

bool AUTOPLAY_HANDS::Press(std::string_view name) { return Tap(Visible(name), name); }

bool AUTOPLAY_HANDS::Press_In(vq::GameObject& panel, std::string_view name) { return Tap(Visible_In(panel, name), name); }

bool AUTOPLAY_HANDS::Tap(vq::GameObject* button, std::string_view name) {
    if (!button) return false;
    // Something lying over the button (a fade, a dialog) would take the tap: wait for it to go.
    vq::GameObject* under = vq::UiEvents::HitTest(Centre(*button));
    // The topmost object may be a label or picture inside the button, so a child counts as the
    // button itself. A false result leaves the caller free to try again on a later frame.
    if (!under || !(under == button || under->transform().IsChildOf(button->transform()))) return false;
    vq::log::Info("autoplay: press " + std::string(name) + " at frame " + std::to_string(vq::Time::frameCount()));
    return vq::UiEvents::PressObject(*button);
}

void AUTOPLAY_HANDS::Touch(int finger, vq::Vec2 position) {
    auto held = Fingers.find(finger);
    if (held == Fingers.end()) {
        vq::Input::PushTouch(finger, vq::TouchPhase::Began, position);
        Fingers[finger] = position;
        Landed[finger] = vq::Time::frameCount();
    } else if (Landed[finger] == vq::Time::frameCount()) {
        // A thumb lands before it slides: the game takes where it landed as the thumb's centre.
        return;
    } else if (held->second.x != position.x || held->second.y != position.y) {
        // Sent only when the place has changed; a finger at rest sends nothing.
        vq::Input::PushTouch(finger, vq::TouchPhase::Moved, position);
        held->second = position;
    }
}

bool AUTOPLAY_HANDS::Hold(int finger, std::string_view name) {
    vq::GameObject* button = Visible(name);
    if (!button) {
        // The button went away under the finger, which must not stay down on whatever takes its
        // place.
        Lift(finger);
        return false;
    }
    Touch(finger, Centre(*button));
    return true;
}

// Ends the touch where the finger was last sent. A finger that is not down is ignored, so callers
// need not check first. The entry in Landed stays until the next landing overwrites it.
void AUTOPLAY_HANDS::Lift(int finger) {
    auto held = Fingers.find(finger);
    if (held == Fingers.end()) return;
    vq::Input::PushTouch(finger, vq::TouchPhase::Ended, held->second);
    Fingers.erase(held);
}

// Starts from the first entry each time because Lift erases it, which would break an iterator kept
// across the call.
void AUTOPLAY_HANDS::Lift_All() {
    while (!Fingers.empty()) Lift(Fingers.begin()->first);
}

void AUTOPLAY_HANDS::Back_Key() {
    // A second press before Frame has released the key would send another key-down with no release
    // between them.
    if (Back_Key_Held) return;
    vq::log::Info("autoplay: back key");
    vq::Input::PushKey(vq::Key::Escape, true);
    Back_Key_Held = true;
}

void AUTOPLAY_HANDS::Frame() {
    // The bot plays with its fingers, as on a phone: a window starts the device in use at keys
    // and mouse, which hides the thumbs and the buttons it presses.
    vq::Input::SetDeviceInUse(vq::InputDevice::Touch);
    if (!Back_Key_Held) return;
    // The release comes a frame after the press, so the key is down for a while instead of going
    // down and up at once.
    vq::Input::PushKey(vq::Key::Escape, false);
    Back_Key_Held = false;
}
