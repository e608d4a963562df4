/*
 * Keeps the one store in a function's static; a reference from Store() lasts only until the next
 * Open() or Close().
 */
#include "platform/prefs/Prefs.h"

#include <memory>

namespace vq::prefs {
namespace {
std::unique_ptr<PrefStore>& Slot() {
    static std::unique_ptr<PrefStore> store;
    return store;
}
}  // namespace

void Open(const std::string& folder) {
    Slot().reset();  // the destructor flushes
    Slot() = std::make_unique<PrefStore>(folder);
}

PrefStore& Store() {
    if (!Slot()) Open();
    return *Slot();
}

void Close() { Slot().reset(); }

}  // namespace vq::prefs
