// The effects demonstration scene drawn at a fixed moment with fixed random numbers: bullet holes
// and blood marks lying on their surfaces, the sparks of the first holes, blood sprays, the
// grenade's fireball and the five muzzle flashes from their sprite sheets. A change that breaks
// the look of effects shows as a difference from the approved picture.
#include <gtest/gtest.h>

#include "SceneShot.h"

namespace vq::test {
namespace {

TEST(EffectsSceneShot, DemoEffectsLooksAsApproved) {
    SceneShot shot;
    shot.scene = "Demo_Effects";
    shot.approved = VQ_SOURCE_ASSETS "/../tests/platform/render/data/Demo_Effects.png";
    shot.actualName = "Demo_Effects.actual.png";
    // A fifth of a second in: the holes' sparks still fly, the first blood spray and the fireball have begun.
    shot.framesBeforeShot = 12;
    shot.seed = 7;  // where each particle flies, each mark turns and which picture it shows
    ExpectSceneLooksAsApproved(shot);
}

}  // namespace
}  // namespace vq::test
