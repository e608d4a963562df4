/*
 * Builds a model under its object: Load fetches the shared asset, BuildNode turns its nodes into
 * objects with MeshRenderers, and a second pass adds SkinnedMeshRenderers. That pass finds holders
 * and joints by path, so it must follow the tree building. A model with a shadow value above zero
 * is listed as a shadow caster while enabled, and shadowPoint gives the place of that shadow.
 */
#include "platform/components/Model.h"

#include "platform/components/MeshRenderer.h"
#include "platform/components/ModelLibrary.h"
#include "platform/components/RenderSystem.h"
#include "platform/components/SkinnedMeshRenderer.h"
#include "platform/core/Log.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"

namespace vq {

VQ_REGISTER_COMPONENT(Model);

void Model::Load(const Json& f, const LoadContext& context) {
    Component::Load(f, context);
    path_ = f.Get("model", "");
    static_ = f.Get("static", false);
    shadow_ = f.Get("shadow", 0.0f);
    lightmap_ = f.Get("lightmap", "");
    const RenderModel* model = path_.empty() ? nullptr : ModelLibrary::Get(path_);
    if (!model) {
        log::Error("Model on " + gameObject().name() + " shows nothing: no model \"" + path_ + "\"");
        return;
    }
    const ModelAsset& asset = *model->asset;
    if (f.Has("node")) {
        std::string name = f.Get("node", "");
        int node = asset.FindNode(name);
        if (node < 0) log::Error("Model on " + gameObject().name() + ": " + path_ + " has no node \"" + name + "\"");
        else BuildNode(*model, node, transform(), true);
    } else {
        for (int root : asset.roots) BuildNode(*model, root, transform(), false);
    }
    if (f.Has("shadowNode")) {
        std::string name = f.Get("shadowNode", "");
        Transform* node = transform().Find(name);
        if (!node) log::Error("Model on " + gameObject().name() + ": no node \"" + name + "\" for the shadow to follow");
        else shadowNode_ = &node->gameObject();
    }
    // Skins find their joints once the whole tree stands.
    for (std::size_t n = 0; n < asset.nodes.size(); ++n) {
        const ModelNode& node = asset.nodes[n];
        if (node.mesh < 0 || node.skin < 0) continue;
        // An unnamed node is not looked up, so its skin is skipped.
        Transform* holder = node.name.empty() ? nullptr : transform().Find(asset.PathOf(static_cast<int>(n)));
        if (!holder) continue;
        const ModelSkin& skin = asset.skins[node.skin];
        std::vector<GameObject*> joints;
        for (int j : skin.joints) {
            Transform* joint = transform().Find(asset.PathOf(j));
            // A joint that is not found keeps its place as null, so the list stays in step with
            // skin.joints.
            joints.push_back(joint ? &joint->gameObject() : nullptr);
        }
        const auto& handles = model->meshes[node.mesh];
        for (std::size_t p = 0; p < handles.size(); ++p) {
            // The handles and the asset's primitives run in parallel, so p picks the same part in
            // both.
            const ModelPrimitive& primitive = asset.meshes[node.mesh][p];
            if (!primitive.mesh.skinned) continue;
            holder->gameObject().AddComponent<SkinnedMeshRenderer>()->Setup(model->asset, skin, joints, handles[p],
                                                                           model->MaterialOf(primitive));
        }
    }
}

// Builds one node and then, by recursion, its children. placeHere is true only for the node named
// in the scene, so children always become objects of their own.
void Model::BuildNode(const RenderModel& model, int index, Transform& parent, bool placeHere) {
    const ModelNode& node = model.asset->nodes[index];
    GameObject* object = &parent.gameObject();
    // When placed here, the node's meshes go on the parent object itself, and its own position,
    // rotation and scale are not used.
    if (!placeHere) {
        object = gameObject().world().CreateObject(node.name, &parent);
        object->SetLayer(gameObject().layer());
        Transform& t = object->transform();
        t.SetLocalPosition(node.position);
        t.SetLocalRotation(node.rotation);
        t.SetLocalScale(node.scale);
    }
    if (node.mesh >= 0) {
        const auto& handles = model.meshes[node.mesh];
        for (std::size_t p = 0; p < handles.size(); ++p) {
            const ModelPrimitive& primitive = model.asset->meshes[node.mesh][p];
            // A skinned primitive on a node without a skin is still drawn here, as a plain mesh.
            if (primitive.mesh.skinned && node.skin >= 0) continue;  // posed by its skin instead
            Material material = model.MaterialOf(primitive);
            if (!lightmap_.empty()) material.lightmap = ModelLibrary::Picture(lightmap_, TextureUse::Lightmap);
            object->AddComponent<MeshRenderer>()->Show(handles[p], material, static_);
        }
    }
    for (int child : node.children) BuildNode(model, child, object->transform(), false);
}

Vec3 Model::shadowPoint() const {
    Vec3 at = transform().position();
    if (GameObject* node = shadowNode_.Get()) {
        // The followed node moves the shadow sideways but not in height: a model at (2, 0, 3) with
        // the node at (5, 1.5, 7) gives (5, 0, 7).
        const Vec3 followed = node->transform().position();
        at.x = followed.x;
        at.z = followed.z;
    }
    return at;
}

void Model::OnEnable() {
    if (shadow_ > 0) RenderSystem::Instance().Add(RenderSystem::Instance().shadowCasters, this);
}

void Model::OnDisable() { RenderSystem::Instance().Remove(RenderSystem::Instance().shadowCasters, this); }

}  // namespace vq
