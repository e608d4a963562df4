#include "gameplay/GAMEPLAY_SERVICE_Link.h"

#include "app/Link_Script.h"
#include "platform/core/Log.h"
#include "services/ads/AdMob_Script.h"
#include "services/analytics/FIREBASE_SDK_Script.h"
#include "services/platform/VKL_PLUGIN_Script.h"
#if __has_include("services/ads/TEST_AD_Script.h")
#include "services/ads/TEST_AD_Script.h"
#define VQ_HAS_TEST_AD 1
#endif

namespace {

// Each service is asked only for what it offers; the stand-ins offer less than the real ones.
template <typename Ads>
bool Ad_Loaded(Ads& ads, AD_KIND kind) {
    if constexpr (requires { ads.AD_IsLoad_Check(kind); }) return ads.AD_IsLoad_Check(kind);
    else return false;
}

template <typename Ads>
void Ad_Show(Ads& ads, AD_KIND kind, AD_ReceiveDelegate& receive) {
    if constexpr (requires { ads.AD_Show(kind, receive); }) {
        ads.AD_Show(kind, std::move(receive));
    } else {
        vq::log::Warning("GAMEPLAY_SERVICE_Link: the advertising service shows nothing; reporting ERROR");
        if (receive) receive(AD_RECEIVE_RESULT::ERROR);
    }
}

template <typename Analytics>
void Log_Event(Analytics& analytics, const std::string& name) {
    if constexpr (requires { analytics.Firebase_LogEvent(name); }) analytics.Firebase_LogEvent(name);
    else vq::log::Info("GAMEPLAY_SERVICE_Link: analytics event " + name);
}

std::unique_ptr<GAMEPLAY_SERVICE_Link>& Installed() {
    static std::unique_ptr<GAMEPLAY_SERVICE_Link> link = std::make_unique<GAMEPLAY_SERVICE_Link>();
    return link;
}

}  // namespace

bool GAMEPLAY_SERVICE_Link::AD_IsLoad_Check(AD_KIND Ad_Kind) { return Ad_Loaded(AdMob_Script::i(), Ad_Kind); }

void GAMEPLAY_SERVICE_Link::AD_Show(AD_KIND Ad_Kind, AD_ReceiveDelegate Receive) {
    Ad_Show(AdMob_Script::i(), Ad_Kind, Receive);
}

bool GAMEPLAY_SERVICE_Link::Test_AD_Check(AD_ReceiveDelegate Receive) {
#ifdef VQ_HAS_TEST_AD
    return TEST_AD_Script::i().Test_AD_Check(std::move(Receive));
#else
    (void)Receive;
    return false;
#endif
}

void GAMEPLAY_SERVICE_Link::Firebase_LogEvent(const std::string& Event_Name) {
    Log_Event(FIREBASE_SDK_Script::i(), Event_Name);
}

std::string GAMEPLAY_SERVICE_Link::Get_Country() { return VKL_PLUGIN_Script::i().Get_Country(); }

void GAMEPLAY_SERVICE_Link::Scene_Move(const std::string& Scene_Name) { Link_Script::i().Scene_Move(Scene_Name, true); }

GAMEPLAY_SERVICE_Link& GAMEPLAY_SERVICE_Link::i() { return *Installed(); }

void GAMEPLAY_SERVICE_Link::Use(std::unique_ptr<GAMEPLAY_SERVICE_Link> Link) {
    Installed() = Link ? std::move(Link) : std::make_unique<GAMEPLAY_SERVICE_Link>();
}
