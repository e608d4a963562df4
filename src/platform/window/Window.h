#pragma once
// The game's desktop window with its OpenGL 3.3 core context. Events are pumped by the input module.
#include <memory>
#include <string>
#include <string_view>

struct SDL_Window;

namespace vq {

struct WindowSettings {
    std::string title = "Vantorquill";
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    bool resizable = true;
    bool vsync = true;  // where the driver offers it
    bool openGlEs = false;  // an OpenGL ES 3.0 context, as phones and browsers have
};

class Window {
public:
    /// Opens the window, or logs one line saying why not (no display, no OpenGL 3.3) and returns
    /// nothing with that line in `error`.
    static std::unique_ptr<Window> Create(const WindowSettings& settings, std::string& error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// The drawable size in pixels, which follows resizing.
    int Width() const;
    int Height() const;
    bool VsyncEnabled() const;
    bool Fullscreen() const;
    void SetFullscreen(bool fullscreen);
    void SetTitle(std::string_view title);
    /// Shows the frame that was drawn.
    void SwapBuffers();

private:
    struct Impl;
    friend SDL_Window* NativeWindowHandle(Window& window);
    explicit Window(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace vq
