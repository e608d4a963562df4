/*
 * Owns the objects and runs the component callbacks in a fixed course: Awake and OnEnable when an
 * object becomes active, Start in Update before the first update, then updates, routines,
 * LateUpdate, and the queued destroys in EndFrame. The run lists are sorted by a number given when
 * a component is added. Callbacks may add, switch off or destroy things midway, so the walks that
 * wake objects use snapshots and test the flags again, and awoken_, enableCalled_ and started_ are
 * set before the callback they guard.
 */
#include "platform/scene/World.h"

#include <algorithm>

namespace vq {

World& World::Main() {
    static World world;
    return world;
}

// At program exit other services may already be gone: objects are freed without their
// callbacks (a running game clears its world before it stops).
World::~World() {
    for (const auto& o : objects_) {
        o->destroyed_ = true;
        o->lifetime_->alive = false;
        for (auto& c : o->components_) c->destroyed_ = true;
    }
    objects_.clear();
}

GameObject* World::CreateObject(std::string name, Transform* parent) {
    auto object = std::make_unique<GameObject>(*this, std::move(name));
    GameObject* raw = object.get();
    objects_.push_back(std::move(object));
    // Listed as a root first, because SetParent takes the transform out of its present list. The
    // local pose is kept, relative to the new parent.
    roots_.push_back(&raw->transform());
    if (parent) raw->transform().SetParent(parent, false);
    return raw;
}

void World::OnComponentAdded(Component& c) {
    // Fixed for the component's life, so one switched off and on again returns to its old place in
    // the run lists.
    c.order_ = nextOrder_++;
    // EnableComponent may list it a second time; Update skips the repeat by started_.
    pendingStart_.push_back(&c);
    // During a build the fields are not read yet; AwakeTree does the rest afterwards.
    if (building()) return;
    if (c.owner_->activeInHierarchy()) {
        c.awoken_ = true;
        c.Awake();
        if (c.enabled_ && !c.destroyed_) EnableComponent(c);
    }
}

void World::AwakeTree(GameObject& root) {
    if (!root.activeInHierarchy()) return;
    std::vector<GameObject*> subtree;
    CollectSubtree(root, subtree);
    for (GameObject* o : subtree) {
        if (!o->activeInHierarchy()) continue;
        // By index, since Awake may add components; those already woken are passed over by their
        // flags.
        for (std::size_t i = 0; i < o->components_.size(); ++i) {
            Component& c = *o->components_[i];
            if (!c.awoken_) {
                c.awoken_ = true;
                c.Awake();
            }
            if (c.enabled_ && !c.destroyed_ && !c.enableCalled_ && o->activeInHierarchy()) EnableComponent(c);
        }
    }
}

void World::EnableComponent(Component& c) {
    if (c.enableCalled_) return;
    c.enableCalled_ = true;
    // Update drops switched-off components from the list, so one not yet started is listed again
    // here.
    if (!c.started_) pendingStart_.push_back(&c);
    if (c.hasUpdate_) updates_.Add(c, c.order_);
    if (c.hasLateUpdate_) lateUpdates_.Add(c, c.order_);
    // Called last, so that an OnEnable that switches the component off again finds everything in
    // place to undo.
    c.OnEnable();
}

void World::DisableComponent(Component& c) {
    if (!c.enableCalled_) return;
    c.enableCalled_ = false;
    updates_.Remove(c.order_);
    lateUpdates_.Remove(c.order_);
    c.StopAllRoutines();
    c.DropEndedRoutines();
    // If a routine is still held, the entry stays until Update finds the component's routines
    // empty and removes it.
    if (c.routines_.empty()) routines_.Remove(c.order_);
    c.OnDisable();
}

// Appends the root and its descendants; what `out` held before is not walked again.
void World::CollectSubtree(GameObject& root, std::vector<GameObject*>& out) {
    std::size_t first = out.size();
    out.push_back(&root);
    // `out` is both result and work queue, walked level by level: R with children A and B, and C
    // under A, gives R, A, B, C. An index still holds when the vector grows.
    for (std::size_t i = first; i < out.size(); ++i)
        for (Transform* child : out[i]->transform().children()) out.push_back(&child->gameObject());
}

void World::ActivateComponents(GameObject& object) {
    std::vector<GameObject*> subtree;
    CollectSubtree(object, subtree);
    for (GameObject* o : subtree) {
        // A callback earlier in this walk may have switched off or destroyed this object.
        if (o->destroyed_ || !o->activeInHierarchy()) continue;
        for (std::size_t i = 0; i < o->components_.size(); ++i) {
            Component& c = *o->components_[i];
            if (c.destroyed_) continue;
            if (!c.awoken_) {
                c.awoken_ = true;
                c.Awake();
            }
            if (c.enabled_ && o->activeInHierarchy()) EnableComponent(c);
        }
    }
}

void World::DeactivateComponents(GameObject& object) {
    std::vector<GameObject*> subtree;
    CollectSubtree(object, subtree);
    for (GameObject* o : subtree)
        for (std::size_t i = 0; i < o->components_.size(); ++i) DisableComponent(*o->components_[i]);
}

void World::Destroy(GameObject* object, float delaySeconds) {
    if (!object || object->destroyed_) return;
    if (delaySeconds > 0) {
        // Counted down by EndFrame: 0.5 seconds at 0.2 a frame leaves 0.3, 0.1, then -0.1, so the
        // object goes at the third EndFrame.
        delayed_.push_back({Ref<GameObject>(object), delaySeconds});
        return;
    }
    if (std::find(destroyQueue_.begin(), destroyQueue_.end(), object) == destroyQueue_.end()) destroyQueue_.push_back(object);
}

void World::DestroyImmediate(GameObject* object) {
    if (object && !object->destroyed_) DestroyNow({object});
}

void World::KeepAcrossScenes(GameObject* object) {
    if (!object) return;
    // ClearScene looks at roots alone, so the object must be one. Its children stay with it.
    object->transform().SetParent(nullptr);
    object->survives_ = true;
}

void World::DestroyNow(std::vector<GameObject*> roots) {
    std::vector<GameObject*> doomed;
    // In waves: the callbacks of one wave may place new objects under doomed ones, which go in
    // the next wave rather than being left with a parent that no longer exists.
    while (!roots.empty()) {
        std::vector<GameObject*> wave;
        for (GameObject* r : roots)
            if (!r->destroyed_) CollectSubtree(*r, wave);
        // One root may lie under another and be collected twice. The sort is by address, so
        // OnDestroy calls have no order to rely on.
        std::sort(wave.begin(), wave.end());
        wave.erase(std::unique(wave.begin(), wave.end()), wave.end());
        // Mark first, so that OnDestroy sees every doomed object as gone.
        for (GameObject* o : wave) {
            o->destroyed_ = true;
            o->lifetime_->alive = false;
        }
        for (GameObject* o : wave)
            for (auto& c : o->components_) {
                DisableComponent(*c);
                c->destroyed_ = true;
            }
        for (GameObject* o : wave)
            for (auto& c : o->components_) {
                c->StopAllRoutines();
                c->OnDestroy();
                routines_.Remove(c->order_);
            }
        // The next wave is made of objects that now hang under doomed ones but are not marked
        // themselves.
        roots.clear();
        for (GameObject* o : wave)
            for (Transform* child : o->transform().children())
                if (!child->gameObject().destroyed_) roots.push_back(&child->gameObject());
        doomed.insert(doomed.end(), wave.begin(), wave.end());
    }
    // Unlink every doomed object from wherever it hangs now.
    std::vector<std::vector<Transform*>*> lists;
    // Each list is cleaned once, however many doomed objects hang in it. This must come before the
    // objects are freed, as the test reads them and some lists are their own.
    for (GameObject* o : doomed) lists.push_back(&o->transform().Siblings());
    std::sort(lists.begin(), lists.end());
    lists.erase(std::unique(lists.begin(), lists.end()), lists.end());
    for (auto* list : lists)
        list->erase(std::remove_if(list->begin(), list->end(), [](Transform* t) { return t->gameObject().destroyed_; }), list->end());
    auto isDoomed = [&](Component* c) { return c->destroyed_; };
    pendingStart_.erase(std::remove_if(pendingStart_.begin(), pendingStart_.end(), isDoomed), pendingStart_.end());
    destroyQueue_.erase(std::remove_if(destroyQueue_.begin(), destroyQueue_.end(), [](GameObject* o) { return o->destroyed_; }), destroyQueue_.end());
    // Frees the objects, so it comes after the raw pointers to them have left the other lists.
    objects_.erase(std::remove_if(objects_.begin(), objects_.end(), [](const std::unique_ptr<GameObject>& o) { return o->destroyed_; }), objects_.end());
}

// A path starts at a root; a plain name may be anywhere, and the oldest match wins. Inactive
// objects are not found.
GameObject* World::Find(std::string_view nameOrPath) const {
    if (auto slash = nameOrPath.find('/'); slash != std::string_view::npos) {
        std::string_view first = nameOrPath.substr(0, slash);
        for (Transform* r : roots_)
            if (r->gameObject().name() == first && r->gameObject().activeInHierarchy() && !r->gameObject().destroyed())
                if (Transform* t = r->Find(nameOrPath.substr(slash + 1)); t && t->gameObject().activeInHierarchy()) return &t->gameObject();
        return nullptr;
    }
    for (const auto& o : objects_)
        if (!o->destroyed_ && o->name() == nameOrPath && o->activeInHierarchy()) return o.get();
    return nullptr;
}

std::vector<GameObject*> World::FindAllWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    for (const auto& o : objects_)
        if (!o->destroyed_ && o->tag() == tag && o->activeInHierarchy()) out.push_back(o.get());
    return out;
}

void World::Update(float dt, float realDt) {
    // Start runs before a component's first update; components added now start next frame.
    std::vector<Component*> starting;
    starting.swap(pendingStart_);
    for (std::size_t i = 0; i < starting.size(); ++i) {
        Component* c = starting[i];
        if (c->destroyed_ || c->started_) continue;
        // One switched off waits for its OnEnable, which lists it again.
        if (!c->isActiveAndEnabled()) {
            // EnableComponent returns early while enableCalled_ is set and would not list it
            // again, so it goes back here.
            if (c->enableCalled_) pendingStart_.push_back(c);
            continue;
        }
        c->started_ = true;
        c->Start();
    }
    // Components added from here on wait for the next frame.
    std::uint64_t addedBefore = nextOrder_;
    // One added during a Start above lies below this limit, but started_ keeps it out until the
    // next frame.
    updates_.Run(addedBefore, [](Component& c) {
        if (c.started_ && c.isActiveAndEnabled()) c.Update();
    });
    routines_.Run(addedBefore, [this, dt, realDt](Component& c) {
        if (c.started_ && c.isActiveAndEnabled()) c.TickRoutines(dt, realDt);
        // Remove leaves a hole while Run is walking, so the walk keeps its place.
        if (c.routines_.empty()) routines_.Remove(c.order_);
    });
}

void World::LateUpdate() {
    lateUpdates_.Run(nextOrder_, [](Component& c) {
        if (c.started_ && c.isActiveAndEnabled()) c.LateUpdate();
    });
}

void World::EndFrame(float dt) {
    for (auto& d : delayed_) {
        d.seconds -= dt;
        if (d.seconds <= 0 && d.object) Destroy(d.object.Get());
    }
    // Also drops timers whose object was destroyed earlier by other means.
    delayed_.erase(std::remove_if(delayed_.begin(), delayed_.end(), [](const Delayed& d) { return d.seconds <= 0 || !d.object; }), delayed_.end());
    // OnDestroy may destroy more objects; they go in the same frame.
    while (!destroyQueue_.empty()) {
        std::vector<GameObject*> batch;
        // Emptied before the callbacks run, so what they queue makes up the next batch.
        batch.swap(destroyQueue_);
        batch.erase(std::remove_if(batch.begin(), batch.end(), [](GameObject* o) { return o->destroyed_; }), batch.end());
        DestroyNow(batch);
    }
}

void World::ClearScene() {
    std::vector<GameObject*> doomed;
    for (Transform* r : roots_)
        if (!r->gameObject().survives_) doomed.push_back(&r->gameObject());
    DestroyNow(doomed);
    // Timers on objects that stay go on counting.
    delayed_.erase(std::remove_if(delayed_.begin(), delayed_.end(), [](const Delayed& d) { return !d.object; }), delayed_.end());
}

// Takes the objects kept across scenes too, unlike ClearScene.
void World::Clear() {
    std::vector<GameObject*> all;
    for (Transform* r : roots_) all.push_back(&r->gameObject());
    DestroyNow(all);
    delayed_.clear();
    destroyQueue_.clear();
}

}  // namespace vq
