#pragma once
// The broadphase of a PhysicsWorld, in several trees by what their colliders do, so that pairs
// nothing would answer are never looked for and queries skip trees they cannot hit:
//   - bodies forces move, and triggers: paired among themselves and against every other tree;
//   - scenery (static colliders never moved): paired only against the first tree;
//   - colliders moved by hand (kinematic bodies, characters, static colliders once moved), one
//     tree per layer: paired only against the first tree, so a crowd of animated hit parts
//     costs its moves and nothing more. Internal to the physics server.
#include <array>
#include <memory>

#include <btBulletDynamicsCommon.h>

#include "platform/physics/PhysicsTypes.h"

namespace vq {

class SplitBroadphase : public btBroadphaseInterface {
public:
    SplitBroadphase();
    ~SplitBroadphase() override;
    SplitBroadphase(const SplitBroadphase&) = delete;
    SplitBroadphase& operator=(const SplitBroadphase&) = delete;

    btBroadphaseProxy* createProxy(const btVector3& aabbMin, const btVector3& aabbMax, int shapeType, void* userPtr,
                                   int group, int mask, btDispatcher* dispatcher) override;
    void destroyProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) override;
    void setAabb(btBroadphaseProxy* proxy, const btVector3& aabbMin, const btVector3& aabbMax,
                 btDispatcher* dispatcher) override;
    void getAabb(btBroadphaseProxy* proxy, btVector3& aabbMin, btVector3& aabbMax) const override;
    void rayTest(const btVector3& from, const btVector3& to, btBroadphaseRayCallback& callback,
                 const btVector3& aabbMin = btVector3(0, 0, 0), const btVector3& aabbMax = btVector3(0, 0, 0)) override;
    void aabbTest(const btVector3& aabbMin, const btVector3& aabbMax, btBroadphaseAabbCallback& callback) override;
    void calculateOverlappingPairs(btDispatcher* dispatcher) override;
    btOverlappingPairCache* getOverlappingPairCache() override { return &pairs_; }
    const btOverlappingPairCache* getOverlappingPairCache() const override { return &pairs_; }
    void getBroadphaseAabb(btVector3& aabbMin, btVector3& aabbMax) const override;
    void resetPool(btDispatcher* dispatcher) override;
    void printStats() override {}

    /// A ray over the trees that may hold colliders of `layers` only: scenery first, then bodies
    /// and triggers, then what moves by hand. Before each tree `beforeTree` is called, so that a
    /// caller wanting the nearest hit can shorten the rest of the ray.
    template <class BeforeTree>
    void RayTest(const btVector3& from, const btVector3& to, btBroadphaseRayCallback& callback, LayerMask layers,
                 BeforeTree beforeTree) {
        for (Tree& tree : trees_) {
            if (tree.proxies == 0 || (tree.layers & layers) == 0) continue;
            beforeTree();
            tree.broadphase->rayTest(from, to, callback);
        }
    }

private:
    static constexpr int kScenery = 0;
    static constexpr int kBodies = 1;
    static constexpr int kMovedFirst = 2;
    static constexpr int kTreeCount = kMovedFirst + kLayerCount;

    struct Tree {
        std::unique_ptr<btDbvtBroadphase> broadphase;
        int proxies = 0;
        /// Proxies of each layer in this tree, and the layers it holds any of.
        std::array<int, kLayerCount> perLayer{};
        LayerMask layers = 0;
    };

    int TreeFor(const btCollisionObject& object, int group) const;
    Tree& Owner(const btBroadphaseProxy* proxy);
    const Tree& Owner(const btBroadphaseProxy* proxy) const;
    /// Bodies and triggers against the trees of colliders they do not share a tree with.
    void CollideAcross();

    btHashedOverlappingPairCache pairs_;
    std::array<Tree, kTreeCount> trees_;
    bool sceneryChanged_ = false;
};

}  // namespace vq
