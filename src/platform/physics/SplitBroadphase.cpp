/*
 * Spreads collision objects over several Bullet trees that share one pair cache, `pairs_`.
 * createProxy picks a tree from the object's flags and record; after that a proxy's id leads back
 * to its tree, so moving or destroying it needs no lookup table. calculateOverlappingPairs first
 * pairs the bodies' tree with the others, then has that tree pair its own proxies and look through
 * the shared cache for pairs that came apart. The counts kept at creation and destruction let
 * queries pass over empty trees and unwanted layers.
 */
#include "platform/physics/SplitBroadphase.h"

#include <bit>

#include "platform/physics/ColliderRecord.h"

namespace vq {
namespace {

// Each tree numbers its proxies in its own range, so that the shared pair cache sees unique ids
// and a proxy's id names its tree.
constexpr int kIdsPerTree = 1 << 25;

// Receives the pairs of leaves whose boxes overlap; a leaf's `data` is its proxy. `found` also
// counts pairs the cache already holds or filters out, so it is not a number of new pairs.
struct PairAdder : btDbvt::ICollide {
    explicit PairAdder(btOverlappingPairCache& pairs) : pairs(pairs) {}
    void Process(const btDbvtNode* a, const btDbvtNode* b) override {
        pairs.addOverlappingPair(static_cast<btBroadphaseProxy*>(a->data), static_cast<btBroadphaseProxy*>(b->data));
        ++found;
    }
    btOverlappingPairCache& pairs;
    int found = 0;
};

// The lowest set bit decides: group 12 has bits 2 and 3 and gives 2 % kLayerCount. Group 0 has no
// bit and counts as layer 0.
int LayerOf(int group) {
    unsigned bits = static_cast<unsigned>(group);
    return bits ? std::countr_zero(bits) % kLayerCount : 0;
}

}  // namespace

SplitBroadphase::SplitBroadphase() {
    for (int t = 0; t < kTreeCount; ++t) {
        trees_[t].broadphase = std::make_unique<btDbvtBroadphase>(&pairs_);
        // Pairs are looked for once a step, not each time a collider moves.
        trees_[t].broadphase->m_deferedcollide = true;
        // Bullet raises m_gid before handing it out: tree 2 starts at 67108864, its first proxy
        // gets 67108865, and dividing by kIdsPerTree gives 2 again.
        trees_[t].broadphase->m_gid = t * kIdsPerTree;
        // What the game moves every frame gets room ahead of its motion, so that it is not
        // re-sorted into its tree every frame.
        if (t >= kMovedFirst) trees_[t].broadphase->setVelocityPrediction(1);
    }
}

// Members are destroyed in reverse order, so the trees go before `pairs_`, which they point to but
// do not own.
SplitBroadphase::~SplitBroadphase() = default;

// The no-response flag is tested first, so a static or kinematic trigger still lands with the
// bodies. A static object without a record counts as never moved.
int SplitBroadphase::TreeFor(const btCollisionObject& object, int group) const {
    constexpr int kStill = btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT;
    int flags = object.getCollisionFlags();
    if ((flags & btCollisionObject::CF_NO_CONTACT_RESPONSE) || !(flags & kStill)) return kBodies;
    const ColliderRecord* record = ColliderRecord::Of(&object);
    bool moved = (flags & btCollisionObject::CF_KINEMATIC_OBJECT) || (record && record->moved);
    return moved ? kMovedFirst + LayerOf(group) : kScenery;
}

// Integer division drops the proxy's number within its tree and leaves the tree's index, so the id
// must lie in the range that tree was given.
SplitBroadphase::Tree& SplitBroadphase::Owner(const btBroadphaseProxy* proxy) {
    return trees_[proxy->m_uniqueId / kIdsPerTree];
}

const SplitBroadphase::Tree& SplitBroadphase::Owner(const btBroadphaseProxy* proxy) const {
    return trees_[proxy->m_uniqueId / kIdsPerTree];
}

btBroadphaseProxy* SplitBroadphase::createProxy(const btVector3& aabbMin, const btVector3& aabbMax, int shapeType,
                                                void* userPtr, int group, int mask, btDispatcher* dispatcher) {
    // `userPtr` must be a btCollisionObject with its flags and record already set: setAabb never
    // changes the tree, so this choice lasts as long as the proxy.
    int t = TreeFor(*static_cast<const btCollisionObject*>(userPtr), group);
    Tree& tree = trees_[t];
    btDbvtBroadphase& broadphase = *tree.broadphase;
    // The highest id given out is (t + 1) * kIdsPerTree - 1, still this tree's. After it numbering
    // returns to the start of the range instead of entering the next tree's.
    if (broadphase.m_gid >= (t + 1) * kIdsPerTree - 1) broadphase.m_gid = t * kIdsPerTree;
    btBroadphaseProxy* proxy = broadphase.createProxy(aabbMin, aabbMax, shapeType, userPtr, group, mask, dispatcher);
    int layer = LayerOf(group);
    ++tree.proxies;
    ++tree.perLayer[layer];
    tree.layers |= LayerBit(layer);
    if (t == kScenery) sceneryChanged_ = true;
    return proxy;
}

void SplitBroadphase::destroyProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) {
    Tree& tree = Owner(proxy);
    // Read before the tree destroys the proxy. The group must be the one it was created with, or
    // the layer counts go wrong.
    int layer = LayerOf(proxy->m_collisionFilterGroup);
    --tree.proxies;
    if (--tree.perLayer[layer] == 0) tree.layers &= ~LayerBit(layer);
    tree.broadphase->destroyProxy(proxy, dispatcher);
}

void SplitBroadphase::setAabb(btBroadphaseProxy* proxy, const btVector3& aabbMin, const btVector3& aabbMax,
                              btDispatcher* dispatcher) {
    Owner(proxy).broadphase->setAabb(proxy, aabbMin, aabbMax, dispatcher);
}

void SplitBroadphase::getAabb(btBroadphaseProxy* proxy, btVector3& aabbMin, btVector3& aabbMax) const {
    Owner(proxy).broadphase->getAabb(proxy, aabbMin, aabbMax);
}

void SplitBroadphase::rayTest(const btVector3& from, const btVector3& to, btBroadphaseRayCallback& callback,
                              const btVector3& aabbMin, const btVector3& aabbMax) {
    for (Tree& tree : trees_)
        if (tree.proxies) tree.broadphase->rayTest(from, to, callback, aabbMin, aabbMax);
}

void SplitBroadphase::aabbTest(const btVector3& aabbMin, const btVector3& aabbMax, btBroadphaseAabbCallback& callback) {
    for (Tree& tree : trees_)
        if (tree.proxies) tree.broadphase->aabbTest(aabbMin, aabbMax, callback);
}

void SplitBroadphase::CollideAcross() {
    btDbvtBroadphase& bodies = *trees_[kBodies].broadphase;
    PairAdder adder(pairs_);
    for (int t = 0; t < kTreeCount; ++t) {
        if (t == kBodies || trees_[t].proxies == 0) continue;
        // Moves wear down a tree's balance, so a little is repaired each step: 250 leaves get 3
        // passes.
        btDbvt& other = trees_[t].broadphase->m_sets[btDbvtBroadphase::DYNAMIC_SET];
        // Its proxies never leave the set they were put in: nothing here calls its collide.
        other.optimizeIncremental(1 + other.m_leaves / 100);
        // Bodies at rest meet scenery only when the scenery changed.
        bool resting = t != kScenery || sceneryChanged_;
        // The dynamic set holds bodies that moved lately, the fixed set those that have not. Pairs
        // of resting bodies stay in the cache, so unchanged scenery need not be walked for them
        // again.
        other.collideTTpersistentStack(bodies.m_sets[btDbvtBroadphase::DYNAMIC_SET].m_root, other.m_root, adder);
        if (resting) other.collideTTpersistentStack(bodies.m_sets[btDbvtBroadphase::FIXED_SET].m_root, other.m_root, adder);
    }
    sceneryChanged_ = false;
    // Bullet sizes its check for separated pairs by m_newpairs, so what was found here is added to
    // it.
    bodies.m_newpairs += adder.found;
    // Colliders moved in other trees can leave pairs apart: look at the pairs again.
    bodies.m_needcleanup = true;
}

void SplitBroadphase::calculateOverlappingPairs(btDispatcher* dispatcher) {
    // Must come first: the bodies' tree uses up the pair count and cleanup flag set here, then
    // resets both.
    CollideAcross();
    trees_[kBodies].broadphase->calculateOverlappingPairs(dispatcher);
}

void SplitBroadphase::getBroadphaseAabb(btVector3& aabbMin, btVector3& aabbMax) const {
    bool any = false;
    aabbMin = aabbMax = btVector3(0, 0, 0);
    for (const Tree& tree : trees_) {
        // An empty tree reports a point at the origin, which would stretch the box. With no
        // proxies at all the result is that zero box.
        if (!tree.proxies) continue;
        btVector3 low, high;
        tree.broadphase->getBroadphaseAabb(low, high);
        if (any) {
            aabbMin.setMin(low);
            aabbMax.setMax(high);
        } else {
            aabbMin = low;
            aabbMax = high;
            any = true;
        }
    }
}

void SplitBroadphase::resetPool(btDispatcher* dispatcher) {
    for (Tree& tree : trees_) tree.broadphase->resetPool(dispatcher);
}

}  // namespace vq
