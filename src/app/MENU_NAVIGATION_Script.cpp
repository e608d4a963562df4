/*
 * Each frame, Update turns pad and key input into at most one focus step plus a press or a back,
 * and hands them to a navigator that holds the focus. While the stage can be played it only notes
 * which device is in use. Otherwise, in pad mode, Aim_Focus gives the navigator the front panel's
 * reachable buttons and restores or picks the focus, and only then is the step or press applied.
 * Pad_Mode lasts between frames and decides whether the focus shows.
 */
#include "app/MENU_NAVIGATION_Script.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <string_view>

#include "app/Button_Script.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SingleComponent.h"
#include "platform/scene/World.h"
#include "platform/ui/UiLayout.h"
#include "platform/ui/UiSystem.h"
#include "player/PLAYER_CONTROL_Script.h"
#include "player/PLAYER_Script.h"

namespace {

// When a ninth panel is added, Aim_Focus drops the oldest entry.
constexpr std::size_t Remembered_Panels = 8;

/// `name` holds `word` between underscores (or at an end), in any case.
bool Name_Says(std::string_view name, std::string_view word) {
    // "Btn_OK" is tried as "Btn", then "OK". The last part has no underscore after it, so find
    // gives npos, which min cuts to the name's size; start then passes the size and the loop ends.
    // Whole parts are compared, so "Replay" does not say "Play".
    std::size_t start = 0;
    while (start <= name.size()) {
        std::size_t end = std::min(name.find('_', start), name.size());
        std::string_view part = name.substr(start, end - start);
        if (part.size() == word.size() &&
            std::equal(part.begin(), part.end(), word.begin(), [](char a, char b) { return std::tolower(a) == std::tolower(b); }))
            return true;
        start = end + 1;
    }
    return false;
}

bool Key_Or_Pad_Down(vq::Key key, vq::PadButton button) { return vq::Input::GetKeyDown(key) || vq::Input::GetPadButtonDown(button); }

}  // namespace

MENU_NAVIGATION_Script& MENU_NAVIGATION_Script::i() {
    return vq::SingleComponent<MENU_NAVIGATION_Script>("MENU_NAVIGATION_Script");
}

// Update, OnDisable and the header's accessors use Navigator without a null check, so none of them
// may run before this.
void MENU_NAVIGATION_Script::Awake() { Navigator = std::make_unique<vq::UiNavigator>(transform()); }

void MENU_NAVIGATION_Script::OnDisable() {
    // Update is what normally lets the back key go a frame later; once disabled it no longer runs,
    // and the key would stay down.
    Back_Key_Release();
    Navigator->SetShown(false);
    Navigator->UpdateHighlight(0);
}

vq::GameObject* MENU_NAVIGATION_Script::Front_Panel() {
    vq::GameObject* canvas = vq::World::Main().Find("Canvas");
    if (!canvas) return nullptr;
    const auto& children = canvas->transform().children();
    // Walked from the end because the last sibling is the one in front.
    for (auto child = children.rbegin(); child != children.rend(); ++child)
        if ((*child)->gameObject().activeInHierarchy() && !(*child)->gameObject().destroyed()) return &(*child)->gameObject();
    return nullptr;
}

std::vector<vq::GameObject*> MENU_NAVIGATION_Script::Buttons_Of(vq::GameObject& panel) {
    std::vector<vq::GameObject*> out;
    for (Button_Script* button : panel.GetComponentsInChildren<Button_Script>())
        if (button->isActiveAndEnabled()) out.push_back(&button->gameObject());
    return out;
}

bool MENU_NAVIGATION_Script::Play_Check() {
    for (PLAYER_CONTROL_Script* hud : PLAYER_CONTROL_Script::All()) {
        if (hud->gameObject().destroyed() || !hud->gameObject().activeInHierarchy()) continue;
        // Both conditions matter: a running player whose HUD has no reachable button counts as not
        // playing, and the menus take over.
        const PLAYER_Script* player = hud->Player_Script.Get();
        if (player && player->Update_Check &&
            !vq::UiNavigator::Reachable(vq::UiSystem::Instance().LayOut(), Buttons_Of(hud->gameObject())).empty())
            return true;
    }
    return false;
}

std::size_t MENU_NAVIGATION_Script::Default_Button(const std::vector<vq::UiNavigator::Target>& targets) {
    // The two lists grow together because FirstInReadingOrder answers with a position among the
    // chosen rects only. If targets 2 and 5 are chosen and the second rect comes first, indices
    // turns position 1 back into 5.
    auto first_of = [&](auto&& chosen) -> std::optional<std::size_t> {
        std::vector<vq::ScreenRect> rects;
        std::vector<std::size_t> indices;
        for (std::size_t i = 0; i < targets.size(); ++i)
            if (chosen(targets[i])) {
                rects.push_back(targets[i].rect);
                indices.push_back(i);
            }
        std::optional<std::size_t> first = vq::UiNavigator::FirstInReadingOrder(rects);
        return first ? std::optional(indices[*first]) : std::nullopt;
    };
    // Words form the outer loop, so preference beats position: a "Btn_OK" at the bottom wins over
    // a "Btn_Play" at the top.
    for (std::string_view word : {"OK", "Yes", "Next", "Retry", "Continue", "Play", "Start"})
        if (auto found = first_of([word](const vq::UiNavigator::Target& t) { return Name_Says(t.object->name(), word); })) return *found;
    // An empty list also gives 0, which is then no valid index; Aim_Focus checks for targets
    // before using it.
    return first_of([](const vq::UiNavigator::Target&) { return true; }).value_or(0);
}

std::optional<vq::NavDirection> MENU_NAVIGATION_Script::Held_Direction() const {
    using vq::Input;
    using vq::NavDirection;
    using vq::PadButton;
    struct Way {
        PadButton pad;
        vq::Key key;
        NavDirection direction;
    };
    static constexpr std::array<Way, 4> ways{Way{PadButton::DPadUp, vq::Key::Up, NavDirection::Up},
                                             Way{PadButton::DPadDown, vq::Key::Down, NavDirection::Down},
                                             Way{PadButton::DPadLeft, vq::Key::Left, NavDirection::Left},
                                             Way{PadButton::DPadRight, vq::Key::Right, NavDirection::Right}};
    // The first held entry wins, so Up and Right together give Up, and the stick counts only when
    // no d-pad or arrow key is held.
    for (const Way& way : ways)
        if (Input::GetPadButton(way.pad) || Input::GetKey(way.key)) return way.direction;
    vq::Vec2 stick = Input::leftStick();
    // The axis leaning further decides, and a tie goes to x: (0.7, 0.6) is Right, (0.6, -0.8) is
    // Down, and (0.4, 0.3) is no direction.
    if (std::abs(stick.x) >= std::abs(stick.y) && std::abs(stick.x) > Stick_Step_Lean)
        return stick.x > 0 ? NavDirection::Right : NavDirection::Left;
    if (std::abs(stick.y) > Stick_Step_Lean) return stick.y > 0 ? NavDirection::Up : NavDirection::Down;
    return std::nullopt;
}

bool MENU_NAVIGATION_Script::Pointer_Used() {
    using vq::Input;
    vq::Vec2 moved = Input::mouseDelta();
    if (moved.x != 0 || moved.y != 0) return true;
    for (vq::MouseButton b : {vq::MouseButton::Left, vq::MouseButton::Right, vq::MouseButton::Middle})
        if (Input::GetMouseButtonDown(b)) return true;
    const std::vector<vq::Touch>& touches = Input::touches();
    // Only a touch that begins counts, so a finger resting on the screen does not keep switching
    // pad mode off.
    return std::any_of(touches.begin(), touches.end(), [](const vq::Touch& t) { return t.phase == vq::TouchPhase::Began; });
}

bool MENU_NAVIGATION_Script::Pad_Used() {
    for (int b = 0; b < static_cast<int>(vq::PadButton::Count); ++b)
        if (vq::Input::GetPadButtonDown(static_cast<vq::PadButton>(b))) return true;
    vq::Vec2 left = vq::Input::leftStick(), right = vq::Input::rightStick();
    return left.x != 0 || left.y != 0 || right.x != 0 || right.y != 0;
}

void MENU_NAVIGATION_Script::Back_Key_Release() {
    // Called every frame and on disable, so it pushes a release only if this object pressed the
    // key.
    if (!Back_Key_Held) return;
    vq::Input::PushPadButton(Back_Key_Pad, vq::PadButton::Back, false);
    Back_Key_Held = false;
}

void MENU_NAVIGATION_Script::Aim_Focus(const std::vector<vq::UiNode>& nodes) {
    vq::GameObject* panel = Front_Panel();
    std::vector<vq::UiNavigator::Target> targets = vq::UiNavigator::Reachable(nodes, panel ? Buttons_Of(*panel) : std::vector<vq::GameObject*>{});
    // Worked out here because targets is moved into the navigator below.
    std::size_t preferred = Default_Button(targets);
    bool moved_on = Panel.Get() != panel;
    if (moved_on && Panel && Navigator->focused()) {
        // Dropping dead entries and the panel's own older entry leaves one entry per panel, with
        // the newest at the back; the erase from the front below therefore removes the oldest.
        // This must happen before SetTargets, while focused() still names the button of the panel
        // being left.
        std::erase_if(Remembered, [this](const auto& entry) { return !entry.first || !entry.second || entry.first == Panel; });
        Remembered.emplace_back(Panel, Navigator->focused());
        if (Remembered.size() > Remembered_Panels) Remembered.erase(Remembered.begin());
    }
    Panel = panel;
    vq::GameObject* before = Navigator->focused();
    Navigator->SetTargets(std::move(targets), preferred);
    if (moved_on) {
        Focus_By_Default = true;
        // A remembered button that takes the focus clears the flag, so the default below does not
        // override it. If it cannot be focused, the default stands.
        for (const auto& [remembered_panel, button] : Remembered)
            if (remembered_panel == panel && Navigator->Focus(button.Get())) Focus_By_Default = false;
    } else if (Navigator->focused() != before) {
        // The panel is the same but the new targets changed the focus, so the player's earlier
        // choice is gone and the default applies again.
        Focus_By_Default = true;
    }
    // Panels slide in and show their buttons over a few frames: until the player moves it, the
    // focus follows the panel's default as the buttons arrive.
    if (Focus_By_Default && !Navigator->targets().empty()) Navigator->Focus(Navigator->targets()[preferred].object);
}

void MENU_NAVIGATION_Script::Update() {
    float dt = vq::Time::unscaledDeltaTime();
    Back_Key_Release();  // the back key pressed for B last frame is let go
    // Comes after the release, so a capture starting right after B does not leave the back key
    // held.
    if (Key_Capture_Check) return;
    if (Play_Check()) {
        // Nothing is done while playing, but a pad player pausing or finishing the stage finds
        // the focus on the panel that comes up.
        if (Pointer_Used()) Pad_Mode = false;
        // Tested after the pointer, so the pad wins when both are used in one frame.
        if (Pad_Used()) Pad_Mode = true;
        // The repeater is told that nothing is held, so steering during play does not count as
        // holding a menu direction.
        Repeat.Step(std::nullopt, dt);
        Navigator->SetShown(false);
        Navigator->UpdateHighlight(dt);
        return;
    }
    if (Pointer_Used()) Pad_Mode = false;
    std::optional<vq::NavDirection> step = Repeat.Step(Held_Direction(), dt);
    bool press = Key_Or_Pad_Down(vq::Key::Return, vq::PadButton::South) || vq::Input::GetKeyDown(vq::Key::Space);
    bool back = Key_Or_Pad_Down(vq::Key::Backspace, vq::PadButton::East);
    // These already act as the back key, so they only count as use and are not pushed again.
    bool pad_back = vq::Input::GetPadButtonDown(vq::PadButton::Start) || vq::Input::GetPadButtonDown(vq::PadButton::Back);
    // Unlike a step or press, back takes effect even when the focus was hidden.
    if (back) {
        vq::Input::PushPadButton(Back_Key_Pad, vq::PadButton::Back, true);
        Back_Key_Held = true;
    }
    bool used = step || press || back || pad_back;
    // The first touch of the pad or the keys only shows where the focus is.
    bool revealing = used && !Pad_Mode;
    if (used) Pad_Mode = true;
    if (Pad_Mode) {
        // Repeated every frame in pad mode, and ahead of Move and Press, so that both act on the
        // buttons present now.
        Aim_Focus(vq::UiSystem::Instance().LayOut());
        // With the focus hidden, the first Down only shows it and the next one moves it. A
        // successful move ends the default, so buttons arriving later do not pull the focus away.
        if (!revealing && step && Navigator->Move(*step)) Focus_By_Default = false;
        if (!revealing && press) Navigator->Press();
    }
    Navigator->SetShown(Pad_Mode);
    Navigator->UpdateHighlight(dt);
}
