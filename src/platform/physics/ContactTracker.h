#pragma once
// Turns Bullet's contact manifolds after each step into begin/stay/end reports for both
// colliders of every touching pair. Internal.
#include <map>
#include <utility>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "platform/physics/PhysicsTypes.h"

namespace vq {

class ContactTracker {
public:
    /// Reads the manifolds of the step just taken and appends its events.
    void Collect(btDispatcher& dispatcher, bool reportStay, std::vector<ContactEvent>& events);
    /// A removed collider's pairs end without a report.
    void Forget(ColliderId id);

private:
    struct Touch {
        ColliderRef a;
        ColliderRef b;
        bool trigger = false;
        std::vector<ContactPoint> contactsOnA;  // normals towards a
    };
    using PairKey = std::pair<std::uint32_t, std::uint32_t>;

    static void Report(ContactPhase phase, const Touch& touch, std::vector<ContactEvent>& events);

    std::map<PairKey, Touch> touching_;
};

}  // namespace vq
