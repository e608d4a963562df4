/*
 * Keeps the advertising client in use and gives readable names to its kinds and events. Shared
 * builds the desktop client when none is there.
 */
#include "platform/outside/AdNetwork.h"

#include "platform/outside/DesktopAdNetwork.h"

namespace vq {
namespace {
std::unique_ptr<AdNetwork>& Installed() {
    static std::unique_ptr<AdNetwork> network;
    return network;
}
}  // namespace

const char* AdKindName(AdKind kind) { return kind == AdKind::Rewarded ? "rewarded" : "interstitial"; }

const char* AdEventTypeName(AdEventType type) {
    switch (type) {
        case AdEventType::Loaded: return "loaded";
        case AdEventType::FailedToLoad: return "failed to load";
        case AdEventType::Opened: return "opened";
        case AdEventType::Started: return "started";
        case AdEventType::Rewarded: return "rewarded";
        case AdEventType::Closed: return "closed";
        case AdEventType::LeftApplication: return "left application";
    }
    // Reached by a value outside the enum, since each enumerator returns above.
    return "unknown";
}

AdNetwork& AdNetwork::Shared() {
    auto& network = Installed();
    if (!network) network = std::make_unique<DesktopAdNetwork>();
    return *network;
}

// The previous client is destroyed here, so a reference taken earlier from Shared must not be used
// afterwards.
void AdNetwork::Install(std::unique_ptr<AdNetwork> network) { Installed() = std::move(network); }

}  // namespace vq
