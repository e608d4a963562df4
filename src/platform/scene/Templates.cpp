/*
 * Turns JSON descriptions into live objects in two passes: Builder first creates the whole tree
 * and attaches its components, then has each component read its fields. The public build calls
 * wrap both passes in BeginBuild and EndBuild, which hold Awake back, and then call AwakeTree, so
 * Awake finds the tree complete and the fields read. Parsed templates are shared through a cache
 * without a lock, and the objects built keep pointers into those documents as their source.
 */
#include "platform/scene/Templates.h"

#include <map>

#include "platform/core/Log.h"
#include "platform/resources/Resources.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/LoadContext.h"
#include "platform/scene/World.h"

namespace vq {
namespace {

std::map<std::string, std::shared_ptr<const Json>, std::less<>>& Cache() {
    static std::map<std::string, std::shared_ptr<const Json>, std::less<>> cache;
    return cache;
}

struct PendingLoad {
    Component* component;
    // Points into a JSON document, which must stay alive until LoadFields has run.
    const Json* fields;
};

// Builds one described object and its children; components read their fields once the
// whole tree exists (they may name other objects in it).
class Builder {
public:
    explicit Builder(World& world) : world_(world) {}

    // `holder` owns the document that `desc` lies in. Children and nested templates both add one
    // to `depth`, so a template whose child places itself goes two levels deeper each round and is
    // refused at 65.
    GameObject* Build(const Json& desc, Transform* parent, std::shared_ptr<const Json> holder, int depth) {
        if (depth > 64) {
            log::Error("template nesting too deep (a template that places itself?)");
            return nullptr;
        }
        if (!desc.IsObject()) {
            log::Error("an object description is not a JSON object; skipped");
            return nullptr;
        }
        GameObject* object = nullptr;
        if (const Json* t = desc.Find("template"); t && t->IsString()) {
            auto nested = Templates::Load(t->AsString());
            if (!nested) return nullptr;
            keep_.push_back(nested);
            // The template is built first from its own document; the code below then lays this
            // description over it. A template at (0, 0, 0) placed with position (5, 0, 0) ends at
            // x = 5, with its own components first and the extra ones after them.
            object = Build(*nested, parent, nested, depth + 1);
            if (!object) return nullptr;
        } else {
            object = world_.CreateObject(desc.Get("name", "GameObject"), parent);
            // Shares the document that holds the description: copies need no parse and no copy.
            object->SetSource(std::shared_ptr<const Json>(holder, &desc));
        }
        Apply(desc, *object);
        for (const Json& c : desc["components"].AsArray()) AddComponent(c, *object);
        for (const Json& child : desc["children"].AsArray()) Build(child, &object->transform(), holder, depth + 1);
        return object;
    }

    void LoadFields(const std::vector<GameObject*>& roots) {
        LoadContext context(roots);
        for (const auto& p : pending_) p.component->Load(*p.fields, context);
    }

private:
    // Touches only what the description names, so a placement keeps the template's other values.
    void Apply(const Json& desc, GameObject& o) {
        if (const Json* n = desc.Find("name"); n && n->IsString()) o.SetName(n->AsString());
        if (const Json* t = desc.Find("tag"); t && t->IsString()) o.SetTag(t->AsString());
        if (const Json* l = desc.Find("layer")) {
            int layer = l->IsString() ? layers::NameToLayer(l->AsString()) : static_cast<int>(l->AsInt(-1));
            // Only 0 to 31 is accepted: a layer of 40 logs a warning and the object keeps the one
            // it had.
            if (layer < 0 || layer > 31) log::Warning("unknown layer " + l->Dump() + " on " + o.name());
            else o.SetLayer(layer);
        }
        Transform& t = o.transform();
        if (const Json* p = desc.Find("position")) t.SetLocalPosition(LoadContext::ReadVec3(*p, t.localPosition()));
        if (const Json* r = desc.Find("rotation")) t.SetLocalEulerAngles(LoadContext::ReadVec3(*r, t.localEulerAngles()));
        if (const Json* s = desc.Find("scale")) t.SetLocalScale(LoadContext::ReadVec3(*s, t.localScale()));
        if (const Json* a = desc.Find("active")) o.SetActive(a->AsBool(true));
    }

    void AddComponent(const Json& c, GameObject& o) {
        std::string type = c.Get("type", "");
        auto component = ComponentRegistry::Create(type);
        // An unknown type costs that component alone; the object and its other parts are still
        // built.
        if (!component) {
            log::Error("unknown component type \"" + type + "\" on " + o.name() + "; skipped");
            return;
        }
        Component* added = o.AddComponent(std::move(component), type);
        pending_.push_back({added, &c});
    }

    World& world_;
    std::vector<PendingLoad> pending_;
    std::vector<std::shared_ptr<const Json>> keep_;  // nested templates outlive the field reads
};

}  // namespace

// Failures are not cached, so the next request for the same path tries the file again.
std::shared_ptr<const Json> Templates::Load(std::string_view resourcePath) {
    auto& cache = Cache();
    if (auto it = cache.find(resourcePath); it != cache.end()) return it->second;
    auto text = resources::LoadText(resourcePath);
    if (!text) return nullptr;  // the loader logged it
    auto json = Json::Parse(*text);
    if (!json || !json->IsObject()) {
        log::Error("template " + std::string(resourcePath) + " is not a valid JSON object");
        return nullptr;
    }
    auto shared = std::make_shared<const Json>(std::move(*json));
    cache.emplace(std::string(resourcePath), shared);
    return shared;
}

// Objects and callers that hold a document keep it alive; the next Load reads the file afresh.
void Templates::ClearCache() { Cache().clear(); }

// `objects` must lie inside `document`, because each object's source shares ownership of it. A
// description that fails is left out of the result and the rest are still built.
std::vector<GameObject*> Templates::Build(World& world, const std::shared_ptr<const Json>& document, const Json::Array& objects, Transform* parent) {
    world.BeginBuild();
    Builder builder(world);
    std::vector<GameObject*> roots;
    for (const Json& desc : objects)
        if (GameObject* o = builder.Build(desc, parent, document, 0)) roots.push_back(o);
    builder.LoadFields(roots);
    world.EndBuild();
    // Comes after EndBuild, so that a component added during Awake is no longer held back by this
    // build.
    for (GameObject* o : roots) world.AwakeTree(*o);
    return roots;
}

GameObject* Templates::Instantiate(std::string_view resourcePath, Transform* parent) {
    auto json = Load(resourcePath);
    if (!json) return nullptr;
    World& world = World::Main();
    world.BeginBuild();
    Builder builder(world);
    GameObject* root = builder.Build(*json, parent, json, 0);
    if (root) builder.LoadFields({root});
    // Reached with a null root as well, so BeginBuild is matched on failure too.
    world.EndBuild();
    if (root) world.AwakeTree(*root);
    return root;
}

// Starts from the authored description, so later changes to the original, such as a move or a new
// name, are not copied.
GameObject* Templates::Instantiate(const GameObject& original, Transform* parent) {
    if (!original.source()) {
        log::Error("cannot copy " + original.name() + ": it was not built from a description");
        return nullptr;
    }
    World& world = original.world();
    world.BeginBuild();
    Builder builder(world);
    GameObject* root = builder.Build(*original.source(), parent, original.source(), 0);
    if (root) builder.LoadFields({root});
    world.EndBuild();
    if (root) world.AwakeTree(*root);
    return root;
}

}  // namespace vq
