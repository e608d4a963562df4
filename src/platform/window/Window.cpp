/*
 * Opens an SDL window with an OpenGL context and wraps the calls that act on it. Create's steps
 * build on each other: video subsystem, driver check, context attributes, window, context, version
 * check, swap interval. A failure up to the version check ends in Fail and a null result, while a
 * refused vsync is only recorded. Width and Height are drawable pixels, but the settings and
 * SetSize use window units, which can differ on high-density displays.
 */
#include "platform/window/Window.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <cstdlib>
#include <string_view>

#include "platform/core/Log.h"
#include "platform/window/WindowNative.h"

namespace vq {

// Owns the SDL handles. They start null, so it can be destroyed at whatever stage Create stopped.
struct Window::Impl {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    bool vsync = false;

    // The context goes before its window and the subsystem last. SDL counts subsystem starts, so
    // the quit here balances the one successful start in Create.
    ~Impl() {
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
};

namespace {
// Returns null so that Create can report and leave in one statement.
std::unique_ptr<Window> Fail(std::string& error, const std::string& why) {
    error = why + "; run with --headless to play without a window";
    log::Error(error);
    return nullptr;
}
}  // namespace

Window::Window(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
// Defined here, where Impl is complete, because the unique_ptr must be able to delete it.
Window::~Window() = default;

std::unique_ptr<Window> Window::Create(const WindowSettings& settings, std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return Fail(error, std::string("cannot open a window (no display?): ") + SDL_GetError());
    // Made only after the start succeeded; from here on an early return destroys it and so undoes
    // that start.
    auto impl = std::make_unique<Impl>();
    // SDL falls back to drivers that show nothing; only one asked for by name may stand in for a display.
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* requested = std::getenv("SDL_VIDEODRIVER");
    bool invisible = driver && (std::string_view(driver) == "offscreen" || std::string_view(driver) == "dummy");
    // With SDL_VIDEODRIVER unset, a fallback to "dummy" fails here; with it set to "dummy" the
    // same driver passes.
    if (invisible && !(requested && std::string_view(requested) == driver))
        return Fail(error, "cannot open a window: no display could be opened");
    // The attributes must be set before the window is created, since SDL picks the window's pixel
    // format from them.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, settings.openGlEs ? 0 : 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK,
                        settings.openGlEs ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (settings.resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (settings.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    impl->window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                    std::max(1, settings.width), std::max(1, settings.height), flags);
    if (!impl->window) return Fail(error, std::string("cannot open a window: ") + SDL_GetError());
    const std::string wanted = settings.openGlEs ? "OpenGL ES 3.0" : "OpenGL 3.3 core";
    impl->context = SDL_GL_CreateContext(impl->window);
    if (!impl->context) return Fail(error, wanted + " is not available: " + SDL_GetError());
    // epoxy packs the version as ten times the major plus the minor, so 3.3 is 33 and 21 prints as
    // 2.1. It asks the current context, which SDL_GL_CreateContext has just made current.
    if (epoxy_gl_version() < (settings.openGlEs ? 30 : 33))
        return Fail(error, wanted + " is not available (the driver offers " +
                               std::to_string(epoxy_gl_version() / 10) + "." + std::to_string(epoxy_gl_version() % 10) +
                               ")");
    // The swap interval belongs to the current context, so this has to follow its creation. The
    // flag is true only when vsync was both wanted and accepted.
    impl->vsync = settings.vsync && SDL_GL_SetSwapInterval(1) == 0;
    if (!settings.vsync) SDL_GL_SetSwapInterval(0);
    bool fullscreen = SDL_GetWindowFlags(impl->window) & SDL_WINDOW_FULLSCREEN_DESKTOP;
    const char* vsync = impl->vsync ? ", vsync" : settings.vsync ? ", vsync not offered" : ", no vsync";
    log::Info(std::string("window ") + std::to_string(settings.width) + "x" + std::to_string(settings.height) +
              (fullscreen ? " full screen" : "") + vsync + ", OpenGL " + reinterpret_cast<const char*>(glGetString(GL_VERSION)) +
              " on " + reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    // The constructor is private, which std::make_unique could not reach.
    return std::unique_ptr<Window>(new Window(std::move(impl)));
}

int Window::Width() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(impl_->window, &w, &h);
    return w;
}

int Window::Height() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(impl_->window, &w, &h);
    return h;
}

bool Window::VsyncEnabled() const { return impl_->vsync; }

// SDL's desktop flag includes the plain full-screen bit, so either kind of full screen reads as
// true.
bool Window::Fullscreen() const { return SDL_GetWindowFlags(impl_->window) & SDL_WINDOW_FULLSCREEN_DESKTOP; }

void Window::SetFullscreen(bool fullscreen) {
    if (SDL_SetWindowFullscreen(impl_->window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
        log::Warning(std::string("fullscreen switch failed: ") + SDL_GetError());
}

bool Window::SetVsync(bool vsync) {
    bool done = SDL_GL_SetSwapInterval(vsync ? 1 : 0) == 0;
    impl_->vsync = vsync && done;
    if (!done) log::Warning(std::string("vsync switch failed: ") + SDL_GetError());
    return done;
}

void Window::SetSize(WindowSize size) {
    SDL_SetWindowSize(impl_->window, std::max(1, size.width), std::max(1, size.height));
    // Centred only in a window, as a full-screen one already covers its display.
    if (!Fullscreen()) SDL_SetWindowPosition(impl_->window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
}

WindowSize Window::DesktopSize() const {
    SDL_DisplayMode mode;
    // SDL answers a negative index on failure; the first display is asked then.
    int display = std::max(0, SDL_GetWindowDisplayIndex(impl_->window));
    if (SDL_GetDesktopDisplayMode(display, &mode) != 0) return {1280, 720};
    return {mode.w, mode.h};
}

std::vector<WindowSize> Window::OfferedSizes(WindowSize current) const {
    const WindowSize desktop = DesktopSize();
    std::vector<WindowSize> sizes;
    // On a 1920x1200 desktop with a current size of 1000x700, this keeps 960x540 to 1920x1080. The
    // next loop adds the other two, and sorting puts 1000x700 second and 1920x1200 last.
    for (WindowSize usual : {WindowSize{960, 540}, WindowSize{1280, 720}, WindowSize{1600, 900}, WindowSize{1920, 1080},
                             WindowSize{2560, 1440}, WindowSize{3840, 2160}})
        if (usual.width <= desktop.width && usual.height <= desktop.height) sizes.push_back(usual);
    // `current` is offered even when larger than the desktop; empty sizes and repeats are dropped.
    for (WindowSize more : {desktop, current})
        if (more.width > 0 && more.height > 0 && std::find(sizes.begin(), sizes.end(), more) == sizes.end()) sizes.push_back(more);
    // Smallest area first; equal areas go by width, which keeps the order definite.
    std::sort(sizes.begin(), sizes.end(), [](WindowSize a, WindowSize b) {
        return a.width * a.height != b.width * b.height ? a.width * a.height < b.width * b.height : a.width < b.width;
    });
    return sizes;
}

// A string_view need not end in a null character, which SDL requires, hence the copy.
void Window::SetTitle(std::string_view title) { SDL_SetWindowTitle(impl_->window, std::string(title).c_str()); }

void Window::SwapBuffers() { SDL_GL_SwapWindow(impl_->window); }

// The Window still owns the handle, so it must not be used after that Window is gone.
SDL_Window* NativeWindowHandle(Window& window) { return window.impl_->window; }

}  // namespace vq
