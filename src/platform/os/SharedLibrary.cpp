#include "platform/os/SharedLibrary.h"

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>

namespace vq::os {

void* LibrarySymbol(const char* library, const char* symbol) {
    // Opening a library already open only counts it once more.
    void* handle = dlopen(library, RTLD_LAZY | RTLD_LOCAL);
    void* address = handle ? dlsym(handle, symbol) : nullptr;
    if (!address) {
        std::fprintf(stderr, "vantorquill: %s\n", dlerror());
        std::_Exit(127);
    }
    return address;
}

}  // namespace vq::os
