/*
 * Hands each call of the stage on to the singleton that answers it, through virtual methods so
 * that another link can take over. One link is installed at a time; i() gives it and Use swaps it.
 */
#include "gameplay/GAMEPLAY_SERVICE_Link.h"

#include "app/Link_Script.h"
#include "services/ads/AdMob_Script.h"
#include "services/analytics/FIREBASE_SDK_Script.h"
#include "services/platform/VKL_PLUGIN_Script.h"
#include "services/ads/TEST_AD_Script.h"

namespace {

// Built on first use, so i() has a link even if Use was never called.
std::unique_ptr<GAMEPLAY_SERVICE_Link>& Installed() {
    static std::unique_ptr<GAMEPLAY_SERVICE_Link> link = std::make_unique<GAMEPLAY_SERVICE_Link>();
    return link;
}

}  // namespace

bool GAMEPLAY_SERVICE_Link::AD_IsLoad_Check(AD_KIND Ad_Kind) { return AdMob_Script::i().AD_IsLoad_Check(Ad_Kind); }

void GAMEPLAY_SERVICE_Link::AD_Show(AD_KIND Ad_Kind, AD_ReceiveDelegate Receive) { AdMob_Script::i().AD_Show(Ad_Kind, std::move(Receive)); }

bool GAMEPLAY_SERVICE_Link::Test_AD_Check(AD_ReceiveDelegate Receive) { return TEST_AD_Script::i().Test_AD_Check(std::move(Receive)); }

void GAMEPLAY_SERVICE_Link::Firebase_LogEvent(const std::string& Event_Name) { FIREBASE_SDK_Script::i().Firebase_LogEvent(Event_Name); }

std::string GAMEPLAY_SERVICE_Link::Get_Country() { return VKL_PLUGIN_Script::i().Get_Country(); }

void GAMEPLAY_SERVICE_Link::Scene_Move(const std::string& Scene_Name) { Link_Script::i().Scene_Move(Scene_Name, true); }

GAMEPLAY_SERVICE_Link& GAMEPLAY_SERVICE_Link::i() { return *Installed(); }

// The previous link is destroyed here, so a reference taken from i() must not be kept across this
// call.
void GAMEPLAY_SERVICE_Link::Use(std::unique_ptr<GAMEPLAY_SERVICE_Link> Link) {
    Installed() = Link ? std::move(Link) : std::make_unique<GAMEPLAY_SERVICE_Link>();
}
