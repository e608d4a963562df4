#pragma once
// For engine code only (the input module): the SDL window behind a Window. Game code never
// includes this header.
struct SDL_Window;

namespace vq {
class Window;

SDL_Window* NativeWindowHandle(Window& window);
}  // namespace vq
