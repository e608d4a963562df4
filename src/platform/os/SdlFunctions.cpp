// The SDL2 functions the engine calls, opened on first use (platform/os/SharedLibrary.h): a
// headless run never loads SDL2 and the 50 libraries it brings. An SDL2 function the engine starts
// to call gets its line here: the link names the one missing.
#include <SDL.h>

#include "platform/os/SharedLibrary.h"

namespace {
// Handed to dlopen by each forwarder below. With no slash in it, the name is looked up along the
// loader's search path. Each forwarder keeps its own function address in a static, filled in by
// its first call and reused by later ones; the library is not closed in between, so those
// addresses stay valid. A function the library lacks therefore ends the program when it is first
// called, not when SDL2 is opened. Return type and parameters must match the declaration in SDL.h,
// and the last macro argument repeats the parameter names in order, or is () for a function
// without parameters.
constexpr const char* kSdl = "libSDL2-2.0.so.0";
}  // namespace

// clang-format off
VQ_FORWARD_TO_LIBRARY(kSdl, void, SDL_CloseAudioDevice, (SDL_AudioDeviceID dev), (dev))
VQ_FORWARD_TO_LIBRARY(kSdl, SDL_Window*, SDL_CreateWindow, (const char* title, int x, int y, int w, int h, Uint32 flags), (title, x, y, w, h, flags))
VQ_FORWARD_TO_LIBRARY(kSdl, void, SDL_DestroyWindow, (SDL_Window* window), (window))
VQ_FORWARD_TO_LIBRARY(kSdl, SDL_GLContext, SDL_GL_CreateContext, (SDL_Window* window), (window))
VQ_FORWARD_TO_LIBRARY(kSdl, void, SDL_GL_DeleteContext, (SDL_GLContext context), (context))
VQ_FORWARD_TO_LIBRARY(kSdl, void, SDL_GL_GetDrawableSize, (SDL_Window* window, int* w, int* h), (window, w, h))
VQ_FORWARD_TO_LIBRARY(kSdl, int, SDL_GL_SetAttribute, (SDL_GLattr attr, int value), (attr, value))
VQ_FORWARD_TO_LIBRARY(kSdl, int, SDL_GL_SetSwapInterval, (int interval), (interval))
VQ_FORWARD_TO_LIBRARY(kSdl, void, SDL_GL_SwapWindow, (SDL_Window* window), (window))
VQ_FORWARD_TO_LIBRARY(kSdl, void, SDL_GameControllerClose, (SDL_GameController* gamecontroller), (gamecontroller))
VQ_FORWARD_TO_LIBRARY(kSdl, SDL_GameController*, SDL_GameControllerFromInstanceID, (SDL_JoystickID joyid), (joyid))
VQ_FORWARD_TO_LIBRARY(kSdl, SDL_bool, SDL_GameControllerGetAttached, (SDL_GameController* gamecontroller), (gamecontroller))
VQ_FORWARD_TO_LIBRARY(kSdl, SDL_Joystick*, SDL_GameControllerGetJoystick, (SDL_GameController* gamecontroller), (gamecontroller))
VQ_FORWARD_TO_LIBRARY(kSdl, const char*, SDL_GameControllerName, (SDL_GameController* gamecontroller), (gamecontroller))
VQ_FORWARD_TO_LIBRARY(kSdl, SDL_GameController*, SDL_GameControllerOpen, (int joystick_index), (joystick_index))
VQ_FORWARD_TO_LIBRARY(kSdl, int, SDL_GameControllerRumble, (SDL_GameController* gamecontroller, Uint16 low_frequency_rumble, Uint16 high_frequency_rumble, Uint32 duration_ms), (gamecontroller, low_frequency_rumble, high_frequency_rumble, duration_ms))
VQ_FORWARD_TO_LIBRARY(kSdl, const char*, SDL_GetCurrentVideoDriver, (void), ())
VQ_FORWARD_TO_LIBRARY(kSdl, int, SDL_GetDesktopDisplayMode, (int displayIndex, SDL_DisplayMode* mode), (displayIndex, mode))
VQ_FORWARD_TO_LIBRARY(kSdl, const char*, SDL_GetError, (void), ())
VQ_FORWARD_TO_LIBRARY(kSdl, int, SDL_GetWindowDisplayIndex, (SDL_Window* window), (window))
VQ_FORWARD_TO_LIBRARY(kSdl, Uint32, SDL_GetWindowFlags, (SDL_Window* window), (window))
VQ_FORWARD_TO_LIBRARY(kSdl, void, SDL_HapticClose, (SDL_Haptic* haptic), (haptic))
VQ_FORWARD_TO_LIBRARY(kSdl, SDL_Haptic*, SDL_HapticOpen, (int device_index), (device_index))
VQ_FORWARD_TO_LIBRARY(kSdl, int, SDL_HapticRumbleInit, (SDL_Haptic* haptic), (haptic))
VQ_FORWARD_TO_LIBRARY(kSdl, int, SDL_HapticRumblePlay, (SDL_Haptic* haptic, float strength, Uint32 length), (haptic, strength, length))
VQ_FORWARD_TO_LIBRARY(kSdl, int, SDL_InitSubSystem, (Uint32 flags), (flags))
VQ_FORWARD_TO_LIBRARY(kSdl, SDL_bool, SDL_IsGameController, (int joystick_index), (joystick_index))
VQ_FORWARD_TO_LIBRARY(kSdl, SDL_JoystickID, SDL_JoystickGetDeviceInstanceID, (int device_index), (device_index))
VQ_FORWARD_TO_LIBRARY(kSdl, SDL_JoystickID, SDL_JoystickInstanceID, (SDL_Joystick* joystick), (joystick))
VQ_FORWARD_TO_LIBRARY(kSdl, int, SDL_NumHaptics, (void), ())
VQ_FORWARD_TO_LIBRARY(kSdl, int, SDL_NumJoysticks, (void), ())
VQ_FORWARD_TO_LIBRARY(kSdl, SDL_AudioDeviceID, SDL_OpenAudioDevice, (const char* device, int iscapture, const SDL_AudioSpec* desired, SDL_AudioSpec* obtained, int allowed_changes), (device, iscapture, desired, obtained, allowed_changes))
VQ_FORWARD_TO_LIBRARY(kSdl, void, SDL_PauseAudioDevice, (SDL_AudioDeviceID dev, int pause_on), (dev, pause_on))
VQ_FORWARD_TO_LIBRARY(kSdl, int, SDL_PollEvent, (SDL_Event* event), (event))
VQ_FORWARD_TO_LIBRARY(kSdl, void, SDL_QuitSubSystem, (Uint32 flags), (flags))
VQ_FORWARD_TO_LIBRARY(kSdl, int, SDL_SetRelativeMouseMode, (SDL_bool enabled), (enabled))
VQ_FORWARD_TO_LIBRARY(kSdl, int, SDL_SetWindowFullscreen, (SDL_Window* window, Uint32 flags), (window, flags))
VQ_FORWARD_TO_LIBRARY(kSdl, void, SDL_SetWindowPosition, (SDL_Window* window, int x, int y), (window, x, y))
VQ_FORWARD_TO_LIBRARY(kSdl, void, SDL_SetWindowSize, (SDL_Window* window, int w, int h), (window, w, h))
VQ_FORWARD_TO_LIBRARY(kSdl, void, SDL_SetWindowTitle, (SDL_Window* window, const char* title), (window, title))
VQ_FORWARD_TO_LIBRARY(kSdl, Uint32, SDL_WasInit, (Uint32 flags), (flags))
// clang-format on
