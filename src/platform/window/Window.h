#pragma once
// The game's desktop window with its OpenGL 3.3 core context. Events are pumped by the input module.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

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

struct WindowSize {
    int width = 0;
    int height = 0;
    bool operator==(const WindowSize& other) const { return width == other.width && height == other.height; }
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
    /// Asks the driver to wait for the display's refresh (or not); false when it refuses.
    bool SetVsync(bool vsync);
    /// Full screen is borderless at the desktop's own resolution, so switching never changes
    /// the display's mode.
    bool Fullscreen() const;
    void SetFullscreen(bool fullscreen);
    /// The window's size in a window (kept while full screen, for coming back), centred again.
    void SetSize(WindowSize size);
    /// The desktop of the display the window is on.
    WindowSize DesktopSize() const;
    /// The window sizes offered to the player: the usual 16:9 ones that fit the desktop, the
    /// desktop's own and `current`, smallest first.
    std::vector<WindowSize> OfferedSizes(WindowSize current) const;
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
