#pragma once
// Draws a mesh at its object ("MeshRenderer" in scene files): a primitive or a vertex list, in a
// flat colour, lit or glowing, opaque or blended. Still map geometry ("static": true) is merged
// into the map's batches once when the scene opens.
//   {"type": "MeshRenderer", "mesh": "box", "color": [0.3, 0.32, 0.3, 1], "static": true}
//   {"type": "MeshRenderer", "vertices": [[x,y,z], ...], "triangles": [...], "unlit": true,
//    "blend": "additive"}
#include "platform/render/Material.h"
#include "platform/render/MeshLibrary.h"
#include "platform/scene/Component.h"

namespace vq {

class MeshRenderer : public Component {
public:
    void Load(const Json& fields, const LoadContext& context) override;
    void OnEnable() override;
    void OnDisable() override;

    MeshHandle mesh() const { return mesh_; }
    Material& material() { return material_; }
    const Material& material() const { return material_; }
    Color color() const { return material_.color; }
    void SetColor(Color color) { material_.color = color; }
    bool isStatic() const { return static_; }
    /// Shows a mesh made in code (a model's) before the object is placed.
    void Show(MeshHandle mesh, const Material& material, bool isStatic);

private:
    MeshHandle mesh_;
    Material material_;
    bool static_ = false;
};

}  // namespace vq
