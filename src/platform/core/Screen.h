#pragma once
// The screen the game draws on: size in pixels and dots per inch. The window sets it; headless
// runs keep the size given on the command line.
namespace vq {

struct Screen {
    static int width() { return width_; }
    static int height() { return height_; }
    static float dpi() { return dpi_; }
    static void Set(int width, int height, float dpi) { width_ = width; height_ = height; dpi_ = dpi; }

private:
    static inline int width_ = 1280;
    static inline int height_ = 720;
    static inline float dpi_ = 96.0f;
};

}  // namespace vq
