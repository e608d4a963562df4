/*
 * Keeps an object's cached hierarchy flag in step with its own flag and its parents, attaches
 * components, and passes messages to them. SetActive updates the flags of the whole subtree first
 * and then has the world activate or deactivate components.
 */
#include "platform/scene/GameObject.h"

#include "platform/scene/World.h"

namespace vq {

GameObject::GameObject(World& world, std::string name) : world_(world), transform_(*this), name_(std::move(name)) {}

// Handles share this flag and can outlive the object, which is how they come to read as null.
GameObject::~GameObject() { lifetime_->alive = false; }

void GameObject::RefreshActiveInHierarchy() {
    const Transform* parent = transform_.parent();
    bool now = activeSelf_ && (!parent || parent->gameObject().activeInHierarchy_);
    // Descendants depend on this object only through this value, so an unchanged value ends the
    // walk.
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    for (Transform* child : transform_.children()) child->gameObject().RefreshActiveInHierarchy();
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active || destroyed_) return;
    bool was = activeInHierarchy();
    activeSelf_ = active;
    RefreshActiveInHierarchy();
    bool now = activeInHierarchy();
    // Under a hidden parent, only activeSelf_ changes and no component is notified.
    if (was == now || world_.building()) return;
    if (now) world_.ActivateComponents(*this);
    else world_.DeactivateComponents(*this);
}

void GameObject::SetLayerRecursively(int layer) {
    layer_ = layer;
    for (Transform* child : transform_.children()) child->gameObject().SetLayerRecursively(layer);
}

Component* GameObject::AddComponent(std::unique_ptr<Component> component, std::string typeName) {
    Component* raw = component.get();
    Attach(std::move(component), std::move(typeName));
    return raw;
}

void GameObject::Attach(std::unique_ptr<Component> c, std::string typeName) {
    // Owner and type name are set before the world is told of the component.
    c->owner_ = this;
    c->typeName_ = std::move(typeName);
    Component& ref = *c;
    components_.push_back(std::move(c));
    world_.OnComponentAdded(ref);
}

bool GameObject::SendMessage(std::string_view handler, const Json& argument) {
    bool any = false;
    // Index loop: a handler may add components.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (!c->destroyed_ && c->Receive(handler, argument)) any = true;
    }
    return any;
}

}  // namespace vq
