/*
 * Backs an options screen with saved settings, treating each setting as a position in a list of
 * text values. Choices gives the list, Choice finds the saved value's place in it, and Step moves
 * along it, saves the new text and has Apply hand it to the window or renderer. Value_Text turns
 * the current choice into what the player reads. Key bindings take their own path through Rebind.
 * No state is held here: everything is read from and written to the settings store.
 */
#include "menus/DESKTOP_OPTIONS.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>

#include "app/Link_Script.h"
#include "platform/components/RenderSystem.h"
#include "platform/core/Log.h"
#include "platform/core/Screen.h"
#include "platform/core/Settings.h"
#include "platform/desktop/DesktopHost.h"
#include "platform/input/Input.h"
#include "platform/window/Window.h"
#include "player/DESKTOP_INPUT_Script.h"

namespace {

// Texts of the desktop options (the table's "Desktop options" block).
constexpr int On_Text = 20111, Off_Text = 20112;
constexpr int Windowed_Text = 20504, Fullscreen_Text = 20505, Unlimited_Text = 20509, Auto_Text = 20513;

std::string Text(int Index) { return Link_Script::i().Text_Data(Index); }

/// The window's size now, or the usual one without a window.
vq::WindowSize Current_Size() {
    // A saved size counts only when both numbers are positive. Next comes the window's own size,
    // unless it is fullscreen, and last the screen's, where width and height fall back separately
    // to 1280 and 720.
    int width = vq::settings::GetInt("display.width", 0), height = vq::settings::GetInt("display.height", 0);
    if (width > 0 && height > 0) return {width, height};
    vq::Window* window = vq::DesktopHost::window();
    if (window && !window->Fullscreen()) return {window->Width(), window->Height()};
    return {vq::Screen::width() > 0 ? vq::Screen::width() : 1280, vq::Screen::height() > 0 ? vq::Screen::height() : 720};
}

std::vector<vq::WindowSize> Offered_Sizes() {
    if (vq::Window* window = vq::DesktopHost::window()) return window->OfferedSizes(Current_Size());
    std::vector<vq::WindowSize> sizes{{960, 540}, {1280, 720}, {1600, 900}, {1920, 1080}};
    // The current size is added when the list lacks it, so that Choice can find it: 1024x768 would
    // come fifth, after 1920x1080.
    if (std::find(sizes.begin(), sizes.end(), Current_Size()) == sizes.end()) sizes.push_back(Current_Size());
    return sizes;
}

std::string Size_Text(vq::WindowSize Size) { return std::to_string(Size.width) + "x" + std::to_string(Size.height); }

// Settings whose choices are "false" and "true", so that the index is simply 0 or 1.
bool Is_Switch(DESKTOP_SETTING Setting) {
    return Setting == DESKTOP_SETTING::WINDOW_MODE || Setting == DESKTOP_SETTING::VSYNC || Setting == DESKTOP_SETTING::INVERT_LOOK;
}

/// The shown value of a setting that is not set yet.
std::string Default_Value(DESKTOP_SETTING Setting) {
    // Keep these equal to the fallbacks in Apply, or the screen would show one value while another
    // is in force.
    switch (Setting) {
        case DESKTOP_SETTING::VSYNC: return "true";
        case DESKTOP_SETTING::FRAME_CAP: return "60";
        case DESKTOP_SETTING::FIELD_OF_VIEW: return "60";
        case DESKTOP_SETTING::BRIGHTNESS: return "1";
        case DESKTOP_SETTING::RENDER_SCALE: return "0";
        case DESKTOP_SETTING::TEXTURE_DETAIL: return "0";
        case DESKTOP_SETTING::MOUSE_SENSITIVITY: return "1";
        default: return "false";
    }
}

/// "1.25" rather than "1.250000".
std::string Number_Text(float Value) {
    // std::to_string writes six decimals, so the stripping ends at the point and cannot eat into
    // the whole part: 10 goes from "10.000000" to "10." and then "10".
    std::string text = std::to_string(Value);
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
    return text;
}

/// Actions done for as long as their key is held.
bool Held_Action(const std::string& Action) {
    // Rebind keeps the wheel away from these.
    for (const char* held : {"forward", "back", "left", "right", "fire", "knife", "grenade"})
        if (Action == held) return true;
    return false;
}

// Rounds instead of cutting off, because a decimal fraction times 100 can land just below the
// whole number.
int Percent(const std::string& Value) { return static_cast<int>(std::lround(std::strtod(Value.c_str(), nullptr) * 100)); }

}  // namespace

const char* DESKTOP_OPTIONS::Setting_Name(DESKTOP_SETTING Setting) {
    switch (Setting) {
        case DESKTOP_SETTING::WINDOW_MODE: return "display.fullscreen";
        // Resolution is stored under two names; this is the width, and Step writes the height
        // beside it.
        case DESKTOP_SETTING::RESOLUTION: return "display.width";
        case DESKTOP_SETTING::VSYNC: return "display.vsync";
        case DESKTOP_SETTING::FRAME_CAP: return "display.frame_cap";
        case DESKTOP_SETTING::FIELD_OF_VIEW: return "display.fov";
        case DESKTOP_SETTING::BRIGHTNESS: return "display.brightness";
        case DESKTOP_SETTING::RENDER_SCALE: return "render.scale";
        case DESKTOP_SETTING::TEXTURE_DETAIL: return "render.texture_detail";
        case DESKTOP_SETTING::MOUSE_SENSITIVITY: return "bindings.mouse_sensitivity";
        case DESKTOP_SETTING::INVERT_LOOK: return "bindings.invert_look";
    }
    return "";
}

// The order is the order in which Step moves. A "0" stands first where it means automatic, but
// last for the frame cap, where it means unlimited. The texts are also what gets saved.
std::vector<std::string> DESKTOP_OPTIONS::Choices(DESKTOP_SETTING Setting) {
    switch (Setting) {
        case DESKTOP_SETTING::RESOLUTION: {
            std::vector<std::string> sizes;
            for (vq::WindowSize size : Offered_Sizes()) sizes.push_back(Size_Text(size));
            return sizes;
        }
        case DESKTOP_SETTING::FRAME_CAP: return {"30", "60", "120", "0"};
        case DESKTOP_SETTING::FIELD_OF_VIEW: return {"50", "55", "60", "65", "70", "75", "80", "85", "90"};
        case DESKTOP_SETTING::BRIGHTNESS: return {"0.5", "0.6", "0.7", "0.8", "0.9", "1", "1.1", "1.2", "1.3", "1.4", "1.5"};
        case DESKTOP_SETTING::RENDER_SCALE: return {"0", "0.6", "0.7", "0.8", "0.9", "1"};
        case DESKTOP_SETTING::TEXTURE_DETAIL: return {"0", "0.5", "1"};
        case DESKTOP_SETTING::MOUSE_SENSITIVITY: return {"0.25", "0.5", "0.75", "1", "1.25", "1.5", "2", "2.5", "3"};
        default: return {"false", "true"};
    }
}

int DESKTOP_OPTIONS::Choice(DESKTOP_SETTING Setting) {
    const std::vector<std::string> choices = Choices(Setting);
    if (Setting == DESKTOP_SETTING::RESOLUTION) {
        // Sizes are matched as exact text, and one that is not listed counts as the first.
        auto found = std::find(choices.begin(), choices.end(), Size_Text(Current_Size()));
        return found == choices.end() ? 0 : static_cast<int>(found - choices.begin());
    }
    if (Is_Switch(Setting)) return vq::settings::GetBool(Setting_Name(Setting), Default_Value(Setting) == "true") ? 1 : 0;
    // The frame cap's "no cap" (0) comes last though it is the least number.
    float value = vq::settings::GetFloat(Setting_Name(Setting), std::strtof(Default_Value(Setting).c_str(), nullptr));
    if (Setting == DESKTOP_SETTING::FRAME_CAP && value <= 0) return static_cast<int>(choices.size()) - 1;
    // A value edited by hand need not be in the list, so the closest one is taken: a field of view
    // of 62 is 2 from 60 and 3 from 65, giving index 2. On a tie the earlier entry stays, so a
    // sensitivity of 1.75 counts as 1.5.
    int nearest = 0;
    for (int i = 1; i < static_cast<int>(choices.size()); ++i)
        if (std::fabs(std::strtof(choices[i].c_str(), nullptr) - value) < std::fabs(std::strtof(choices[nearest].c_str(), nullptr) - value))
            nearest = i;
    return nearest;
}

void DESKTOP_OPTIONS::Step(DESKTOP_SETTING Setting, int By) {
    const std::vector<std::string> choices = Choices(Setting);
    // Stops at both ends instead of wrapping round. Brightness 1 is index 5, so a step of 1 gives
    // index 6 and saves "1.1"; at "1.5" the same step saves "1.5" again.
    int next = std::clamp(Choice(Setting) + By, 0, static_cast<int>(choices.size()) - 1);
    const std::string& value = choices[next];
    if (Setting == DESKTOP_SETTING::RESOLUTION) {
        // "1600x900" is split into "1600" and "900". Both are saved because Current_Size ignores
        // one without the other.
        std::size_t x = value.find('x');
        vq::settings::Save("display.width", value.substr(0, x));
        vq::settings::Save("display.height", value.substr(x + 1));
    } else {
        vq::settings::Save(Setting_Name(Setting), value);
    }
    vq::log::Info(std::string("DESKTOP_OPTIONS: ") + Setting_Name(Setting) + " = " + value);
    // Has to follow the saving, since Apply takes its values from the settings and not from an
    // argument.
    Apply(Setting);
}

std::string DESKTOP_OPTIONS::Value_Text(DESKTOP_SETTING Setting) {
    // Shows the nearest listed choice, not the stored number: a saved field of view of 62 reads as
    // 60 degrees.
    const std::string value = Choices(Setting)[Choice(Setting)];
    switch (Setting) {
        case DESKTOP_SETTING::WINDOW_MODE: return Text(value == "true" ? Fullscreen_Text : Windowed_Text);
        case DESKTOP_SETTING::VSYNC:
        case DESKTOP_SETTING::INVERT_LOOK: return Text(value == "true" ? On_Text : Off_Text);
        case DESKTOP_SETTING::RESOLUTION: return value.substr(0, value.find('x')) + " \u00d7 " + value.substr(value.find('x') + 1);
        case DESKTOP_SETTING::FRAME_CAP: return value == "0" ? Text(Unlimited_Text) : value;
        case DESKTOP_SETTING::FIELD_OF_VIEW: return value + "\u00b0";
        case DESKTOP_SETTING::BRIGHTNESS: return std::to_string(Percent(value)) + "%";
        case DESKTOP_SETTING::RENDER_SCALE:
        case DESKTOP_SETTING::TEXTURE_DETAIL: return value == "0" ? Text(Auto_Text) : std::to_string(Percent(value)) + "%";
        case DESKTOP_SETTING::MOUSE_SENSITIVITY: return Number_Text(std::strtof(value.c_str(), nullptr));
    }
    return value;
}

void DESKTOP_OPTIONS::Apply(DESKTOP_SETTING Setting) {
    // Null without a window; the window settings are then saved but have nothing to act on, while
    // the renderer's are still applied.
    vq::Window* window = vq::DesktopHost::window();
    vq::Renderer& renderer = vq::RenderSystem::Instance().renderer();
    switch (Setting) {
        case DESKTOP_SETTING::WINDOW_MODE:
            if (window) window->SetFullscreen(vq::settings::GetBool("display.fullscreen", false));
            break;
        case DESKTOP_SETTING::RESOLUTION:
            // Current_Size looks at the saved pair first, so this is the size Step has just
            // stored.
            if (window) window->SetSize(Current_Size());
            break;
        case DESKTOP_SETTING::VSYNC:
            if (window) window->SetVsync(vq::settings::GetBool("display.vsync", true));
            break;
        case DESKTOP_SETTING::BRIGHTNESS: renderer.SetBrightness(vq::settings::GetFloat("display.brightness", 1)); break;
        case DESKTOP_SETTING::RENDER_SCALE: renderer.SetResolutionScale(vq::settings::GetFloat("render.scale", 0)); break;
        case DESKTOP_SETTING::TEXTURE_DETAIL: renderer.SetTextureDetail(vq::settings::GetFloat("render.texture_detail", 0)); break;
        default: break;  // read where they act, every frame
    }
}

const std::vector<std::string>& DESKTOP_OPTIONS::Actions() {
    // Each name also forms a settings key after "bindings.", so renaming one would lose the
    // player's saved key for it.
    static const std::vector<std::string> actions{"forward", "back", "left", "right", "jump", "fire", "zoom",
                                                  "reload", "knife", "grenade", "health", "weapon", "weapon_next", "auto"};
    return actions;
}

int DESKTOP_OPTIONS::Action_Text(const std::string& Action) {
    static const std::map<std::string, int> texts{
        {"forward", 20516}, {"back", 20517},   {"left", 20518},    {"right", 20519},  {"jump", 20165},
        {"fire", 20160},    {"zoom", 20166},   {"reload", 20161},  {"knife", 20162},  {"grenade", 20163},
        {"health", 20164},  {"weapon", 20141}, {"weapon_next", 20520}, {"auto", 20167}};
    // An action missing from the table gives 0, so a new entry in Actions needs a text here too.
    auto found = texts.find(Action);
    return found == texts.end() ? 0 : found->second;
}

// Gives an action a new key, swapping when another action already has it: with jump on A and
// reload on B, binding jump to B puts reload on A. All the checks come before the first save, so a
// refused or unchanged binding leaves the settings as they were.
Rebind_Outcome DESKTOP_OPTIONS::Rebind(const std::string& Action, const std::string& Binding) {
    Rebind_Outcome outcome;
    // The mouse buttons and the wheel are accepted by name; anything else must be a key that
    // KeyFromName knows.
    bool known = Binding == "MouseLeft" || Binding == "MouseRight" || Binding == "Wheel" || vq::KeyFromName(Binding) != vq::Key::None;
    // Escape is the back key: it pauses and leaves panels, whatever else is bound.
    if (!known || Binding == "Escape" || std::find(Actions().begin(), Actions().end(), Action) == Actions().end()) {
        outcome.Result = REBIND_RESULT::REFUSED;
        return outcome;
    }
    const std::string old = DESKTOP_INPUT_Script::Binding(Action);
    if (old == Binding) {
        outcome.Result = REBIND_RESULT::SAME;
        return outcome;
    }
    // Stays empty when no other action uses the binding, which means there is nothing to swap.
    std::string other;
    for (const std::string& action : Actions())
        if (action != Action && DESKTOP_INPUT_Script::Binding(action) == Binding) other = action;
    // The wheel turns for a frame and cannot be held: it may only tap.
    if ((Binding == "Wheel" && Held_Action(Action)) || (!other.empty() && old == "Wheel" && Held_Action(other))) {
        // The rule covers both sides of a swap. If weapon_next is on the wheel and fire on
        // MouseLeft, moving weapon_next to MouseLeft is refused, because fire would receive the
        // wheel.
        outcome.Result = REBIND_RESULT::REFUSED;
        return outcome;
    }
    if (!other.empty()) {
        // The other action takes over the old binding, so the swap leaves neither without a key.
        vq::settings::Save("bindings." + other, old);
        outcome = {REBIND_RESULT::SWAPPED, other, old};
    }
    vq::settings::Save("bindings." + Action, Binding);
    vq::log::Info("DESKTOP_OPTIONS: bindings." + Action + " = " + Binding +
                  (outcome.Result == REBIND_RESULT::SWAPPED ? ", bindings." + outcome.Other_Action + " = " + old : ""));
    return outcome;
}
