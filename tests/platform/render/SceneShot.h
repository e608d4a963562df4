#pragma once
// A demonstration scene drawn in a small window at a fixed frame and compared with the picture it
// made when it was last looked at and approved. VQ_UPDATE_SCREENSHOTS=1 writes a new approved
// picture (from a desktop context).
#include <cstdint>
#include <optional>
#include <string>

namespace vq::test {

struct SceneShot {
    std::string scene;             // e.g. "Demo_Models"
    std::string approved;          // the approved picture's path
    std::string actualName;        // the file written beside the test binary
    int framesBeforeShot = 0;
    bool openGlEs = false;
    std::optional<std::uint64_t> seed;  // of the shared random numbers, before the scene loads
    double meanDifference = 1.0;   // the most allowed, in levels of 255 per channel
    double farShare = 0.002;       // the most pixels allowed off by more than 40 levels
};

/// Skips without a display; fails when the picture strays from the approved one.
void ExpectSceneLooksAsApproved(const SceneShot& shot);

}  // namespace vq::test
