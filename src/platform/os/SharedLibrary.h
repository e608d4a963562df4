#pragma once
// Libraries opened when the program first calls into them instead of at start: the window's
// SDL2, the web's libcurl and the sound card's OpenAL bring about 85 libraries between them, which
// a headless run never needs (libcurl only on its web request's thread) and a windowed one needs
// only once the window opens. Each of their functions the engine calls is defined under its own
// name and goes to the library's on first use:
//   VQ_FORWARD_TO_LIBRARY("libSDL2-2.0.so.0", int, SDL_NumJoysticks, (void), ())
namespace vq::os {

/// The address of `symbol` in `library`, opened on first use. A library or function that is
/// missing ends the program with the loader's reason, as a library missing at start did.
void* LibrarySymbol(const char* library, const char* symbol);

}  // namespace vq::os

#define VQ_FORWARD_TO_LIBRARY(library, ret, name, params, args)                                              \
    extern "C" ret name params {                                                                        \
        static const auto real = reinterpret_cast<ret(*) params>(::vq::os::LibrarySymbol(library, #name)); \
        return real args;                                                                               \
    }
