// The model demonstration scene compared with its approved picture: a change that breaks the look
// of models, skins, lightmaps or shadows shows as a difference. The same picture comes from an
// OpenGL ES 3.0 context, so the shaders stay within what phones and browsers compile.
#include <gtest/gtest.h>

#include "SceneShot.h"

namespace vq::test {
namespace {

SceneShot DemoModels(bool es) {
    SceneShot shot;
    shot.scene = "Demo_Models";
    shot.approved = VQ_SOURCE_ASSETS "/../tests/platform/render/data/Demo_Models.png";
    shot.actualName = es ? "Demo_Models.es.png" : "Demo_Models.actual.png";
    shot.framesBeforeShot = 119;
    shot.openGlEs = es;
    shot.meanDifference = 3.0;
    shot.farShare = 0.01;
    return shot;
}

TEST(ModelSceneShot, DemoModelsLooksAsApproved) { ExpectSceneLooksAsApproved(DemoModels(false)); }

TEST(ModelSceneShot, DemoModelsLooksTheSameOnOpenGlEs3) { ExpectSceneLooksAsApproved(DemoModels(true)); }

}  // namespace
}  // namespace vq::test
