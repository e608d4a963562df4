#pragma once
// The desktop build's display and control settings as its options pages show them: each is a
// setting with a row of choices, stepped left and right, saved in the profile's settings file and
// applied at once. The window's mode, size and vsync go to the window and the brightness, 3D
// resolution and texture detail to the renderer (the detail to pictures loaded from then on); the frame cap, field of view, mouse speed and inverted look are
// read where they act. Keys are rebound here too: the pressed key takes the action and an action
// that had that key gets the old one in exchange; Escape, which pauses, is kept, and the mouse
// wheel, which cannot be held, is refused to actions done while held (walking, firing ...).
#include <string>
#include <vector>

enum class DESKTOP_SETTING : int {
    WINDOW_MODE,        ///< "display.fullscreen"
    RESOLUTION,         ///< "display.width" x "display.height", the window's size
    VSYNC,              ///< "display.vsync"
    FRAME_CAP,          ///< "display.frame_cap": 30, 60, 120 or 0 for none
    FIELD_OF_VIEW,      ///< "display.fov": the world camera's vertical angle in degrees
    BRIGHTNESS,         ///< "display.brightness": 0.5 to 1.5
    RENDER_SCALE,       ///< "render.scale": 0 (chosen by the frame time) or 0.6 to 1
    TEXTURE_DETAIL,     ///< "render.texture_detail": 0 (chosen by the rasteriser), 0.5 or 1
    MOUSE_SENSITIVITY,  ///< "bindings.mouse_sensitivity"
    INVERT_LOOK,        ///< "bindings.invert_look"
};

enum class REBIND_RESULT : int { BOUND, SWAPPED, SAME, REFUSED };

struct Rebind_Outcome {
    REBIND_RESULT Result = REBIND_RESULT::BOUND;
    std::string Other_Action;   ///< SWAPPED: the action that had the key
    std::string Other_Binding;  ///< SWAPPED: the key it has now
};

class DESKTOP_OPTIONS {
public:
    /// The setting's own name ("display.fullscreen"; the width's for the resolution).
    static const char* Setting_Name(DESKTOP_SETTING Setting);
    /// The choices in the order shown, as the setting's texts ("1600x900" for a resolution).
    static std::vector<std::string> Choices(DESKTOP_SETTING Setting);
    /// The current value's place among the choices (the nearest one for a value in between).
    static int Choice(DESKTOP_SETTING Setting);
    /// Steps to the previous (-1) or next (+1) choice, stopping at the ends; saves and applies it.
    static void Step(DESKTOP_SETTING Setting, int By);
    /// The current value as the row shows it, in the current language.
    static std::string Value_Text(DESKTOP_SETTING Setting);
    /// Hands the setting's value to the window or the renderer that uses it.
    static void Apply(DESKTOP_SETTING Setting);

    /// The actions the keys can be bound to, in the order the controls page lists them.
    static const std::vector<std::string>& Actions();
    /// The label text index of an action ("fire": the HUD's "Fire").
    static int Action_Text(const std::string& Action);
    /// Binds `Binding` (a key name, "MouseLeft", "MouseRight" or "Wheel") to `Action` and saves
    /// it, swapping with the action that had it; REFUSED changes nothing.
    static Rebind_Outcome Rebind(const std::string& Action, const std::string& Binding);
};
