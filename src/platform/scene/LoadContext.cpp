/*
 * Turns authored JSON values into object pointers, vectors and colours while a tree is loaded.
 * Object and Objects pass their strings to Resolve, which searches the tree's own roots before
 * falling back to the main world. The readers return the caller's fallback when the value is not
 * an array or is too short.
 */
#include "platform/scene/LoadContext.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"

namespace vq {
namespace {
// Depth first, parent before children, so the first match in child order wins.
GameObject* FindByName(GameObject& o, std::string_view name) {
    if (o.name() == name) return &o;
    for (Transform* c : o.transform().children())
        if (GameObject* f = FindByName(c->gameObject(), name)) return f;
    return nullptr;
}
}  // namespace

GameObject* LoadContext::Resolve(std::string_view path) const {
    if (path.empty()) return nullptr;
    // For a root "Zombie", "Zombie/Head" is searched below it as "Head"; the slash test keeps
    // "ZombieBoss/Head" from matching that root.
    for (GameObject* r : roots_) {
        if (r->name() == path) return r;
        if (Transform* t = r->transform().Find(path)) return &t->gameObject();
        // "Root/Child": a path that starts at the root itself.
        if (path.size() > r->name().size() && path.starts_with(r->name()) && path[r->name().size()] == '/')
            if (Transform* t = r->transform().Find(path.substr(r->name().size() + 1))) return &t->gameObject();
    }
    // Only a bare name is searched for at any depth.
    if (path.find('/') == std::string_view::npos)
        for (GameObject* r : roots_)
            if (GameObject* f = FindByName(*r, path)) return f;
    return World::Main().Find(path);
}

GameObject* LoadContext::Object(const Json& fields, std::string_view key) const {
    const Json* v = fields.Find(key);
    return v && v->IsString() ? Resolve(v->AsString()) : nullptr;
}

std::vector<GameObject*> LoadContext::Objects(const Json& fields, std::string_view key) const {
    std::vector<GameObject*> out;
    // Entries that are not strings are skipped, but an unresolved path adds a null, so callers
    // must check each pointer.
    for (const Json& e : fields[key].AsArray())
        if (e.IsString()) out.push_back(Resolve(e.AsString()));
    return out;
}

Vec3 LoadContext::ReadVec3(const Json& v, Vec3 fallback) {
    if (!v.IsArray() || v.Size() < 3) return fallback;
    return {v[0].AsFloat(), v[1].AsFloat(), v[2].AsFloat()};
}

Vec2 LoadContext::ReadVec2(const Json& v, Vec2 fallback) {
    if (!v.IsArray() || v.Size() < 2) return fallback;
    return {v[0].AsFloat(), v[1].AsFloat()};
}

Color LoadContext::ReadColor(const Json& v, Color fallback) {
    if (!v.IsArray() || v.Size() < 3) return fallback;
    // Three numbers make an opaque colour, as alpha defaults to 1.
    return {v[0].AsFloat(), v[1].AsFloat(), v[2].AsFloat(), v.Size() > 3 ? v[3].AsFloat() : 1.0f};
}

}  // namespace vq
