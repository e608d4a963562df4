/*
 * Clears the layer pairs in a copy of the physics world's matrix and writes it back only when
 * something changed, so repeated calls cost little. Unknown layer names are skipped.
 */
#include "zombies/Layers_Apart.h"

#include "platform/components/Physics.h"
#include "platform/scene/Layers.h"

void Layers_Apart(const char* layer, std::initializer_list<const char*> others) {
    const int first = vq::layers::NameToLayer(layer);
    if (first < 0) return;
    vq::PhysicsWorld& world = vq::PhysicsSystem::Instance().world();
    vq::LayerMatrix matrix = world.Layers();
    for (const char* name : others)
        if (int other = vq::layers::NameToLayer(name); other >= 0) matrix.Set(first, other, false);
    if (!(matrix == world.Layers())) world.SetLayerMatrix(matrix);
}
