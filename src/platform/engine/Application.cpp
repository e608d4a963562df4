/*
 * Queues focus reports and applies them once per frame. PushFocus only stores a report; BeginFrame
 * passes it to the tap and, when it differs from the held state, updates that state before telling
 * the active components.
 */
#include "platform/engine/Application.h"

#include "platform/scene/Component.h"
#include "platform/scene/World.h"

namespace vq {
namespace {

struct FocusState {
    bool focused = true;
    std::vector<bool> pending;
    std::function<void(bool)> tap;
};

FocusState& S() {
    static FocusState s;
    return s;
}

void TellComponents(bool focused) {
    // Listed first: a handler may hide or add objects while the others hear the news.
    for (Component* c : World::Main().FindObjectsOfType<Component>())
        if (c->isActiveAndEnabled()) c->OnApplicationFocus(focused);
}

}  // namespace

bool Application::focused() { return S().focused; }

void Application::PushFocus(bool focused) { S().pending.push_back(focused); }

void Application::SetTap(std::function<void(bool)> tap) { S().tap = std::move(tap); }

void Application::BeginFrame() {
    std::vector<bool> changes;
    // Taking the list out first leaves reports made by a handler for the next frame.
    changes.swap(S().pending);
    for (bool focused : changes) {
        if (S().tap) S().tap(focused);
        if (focused == S().focused) continue;
        S().focused = focused;
        TellComponents(focused);
    }
}

void Application::Reset() { S() = FocusState{}; }

}  // namespace vq
