#include "menus/MENU_SERVICE_Link.h"

#include "app/DEFINE_Script.h"
#include "app/Link_Script.h"
#include "platform/core/Log.h"
#include "services/ads/AdMob_Script.h"
#include "services/analytics/FIREBASE_SDK_Script.h"
#include "services/analytics/VERSION_CHECK_Script.h"
#if __has_include("services/analytics/FIREBASE_GIFT_Script.h")
#include "services/analytics/FIREBASE_GIFT_Script.h"
#define VQ_HAS_FIREBASE_GIFT 1
#endif
#if __has_include("services/analytics/FIREBASE_GIFT_UI_Script.h")
#include "services/analytics/FIREBASE_GIFT_UI_Script.h"
#define VQ_HAS_FIREBASE_GIFT_UI 1
#endif
#if __has_include("services/ads/GET_REFERRER_Script.h")
#include "services/ads/GET_REFERRER_Script.h"
#define VQ_HAS_GET_REFERRER 1
#endif

namespace {

bool In_Editor() { return DEFINE_Script::Define_DEVICE == DEFINE_DEVICE::EDITOR; }

// Each service is asked only for what it offers; the stand-ins offer less than the real ones.
// Without an advertising network the editor still simulates a watched advertisement, as the
// real service does there; on a device nothing loads.
template <typename Ads>
bool Ad_Loaded(Ads& ads, AD_KIND kind) {
    if constexpr (requires { ads.AD_IsLoad_Check(kind); }) return ads.AD_IsLoad_Check(kind);
    else return In_Editor();
}

template <typename Ads>
void Ad_Show(Ads& ads, AD_KIND kind, AD_ReceiveDelegate& receive) {
    if constexpr (requires { ads.AD_Show(kind, receive); }) {
        ads.AD_Show(kind, std::move(receive));
    } else if (!receive) {
        return;
    } else if (In_Editor()) {
        receive(AD_RECEIVE_RESULT::REWORD);
        receive(AD_RECEIVE_RESULT::END);
    } else {
        vq::log::Warning("MENU_SERVICE_Link: the advertising service shows nothing; reporting ERROR");
        receive(AD_RECEIVE_RESULT::ERROR);
    }
}

template <typename Analytics>
void Log_Event(Analytics& analytics, const std::string& name) {
    if constexpr (requires { analytics.Firebase_LogEvent(name); }) analytics.Firebase_LogEvent(name);
    else vq::log::Info("MENU_SERVICE_Link: analytics event " + name);
}

template <typename Analytics>
void Push_Send(Analytics& analytics) {
    if constexpr (requires { analytics.Firebase_Push_Send(); }) analytics.Firebase_Push_Send();
}

template <typename Version>
bool Update_Known(Version& version) {
    if constexpr (requires { version.Update_Check(); }) return version.Update_Check();
    else return version.Update_OK_Check;
}

template <typename Version>
bool Reword_Due(Version& version) {
    if constexpr (requires { version.Update_Reword_Check(); }) return version.Update_Reword_Check();
    else return version.Update_Reword_Get_Check;
}

template <typename Version>
void Reword_Reset(Version& version) {
    if constexpr (requires { version.Update_Reword_Reset(); }) version.Update_Reword_Reset();
    else version.Update_Reword_Get_Check = false;
}

std::unique_ptr<MENU_SERVICE_Link>& Installed() {
    static std::unique_ptr<MENU_SERVICE_Link> link = std::make_unique<MENU_SERVICE_Link>();
    return link;
}

}  // namespace

MENU_SERVICE_Link& MENU_SERVICE_Link::i() { return *Installed(); }

void MENU_SERVICE_Link::Install(std::unique_ptr<MENU_SERVICE_Link> link) {
    Installed() = link ? std::move(link) : std::make_unique<MENU_SERVICE_Link>();
}

bool MENU_SERVICE_Link::AD_IsLoad_Check(AD_KIND Ad_Kind) { return Ad_Loaded(AdMob_Script::i(), Ad_Kind); }

void MENU_SERVICE_Link::AD_Show(AD_KIND Ad_Kind, AD_ReceiveDelegate Receive) { Ad_Show(AdMob_Script::i(), Ad_Kind, Receive); }

void MENU_SERVICE_Link::Firebase_LogEvent(const std::string& Event_Name) { Log_Event(FIREBASE_SDK_Script::i(), Event_Name); }

void MENU_SERVICE_Link::Firebase_Push_Send() { Push_Send(FIREBASE_SDK_Script::i()); }

void MENU_SERVICE_Link::Referrer_Init(bool Check) {
#ifdef VQ_HAS_GET_REFERRER
    GET_REFERRER_Script::i().Referrer_Init(Check);
#else
    (void)Check;
#endif
}

MENU_SERVICE_Link::GIFT MENU_SERVICE_Link::Firebase_Gift_Load() {
#ifdef VQ_HAS_FIREBASE_GIFT
    FIREBASE_GIFT_DATA data = FIREBASE_GIFT_Script::Firebase_Gift_Load();
    return {data.Gift_Check, data.Gift_Index, data.Gift_Value};
#else
    return {};
#endif
}

vq::GameObject* MENU_SERVICE_Link::Firebase_Gift_Panel(int Gift_Index, int Gift_Value, Delegate_Void Del_Void) {
    vq::GameObject* panel = Link_Script::i().Template_Load(Link_Script::MainMenu_Prefab, "FIREBASE_GIFT_UI_Panel");
#ifdef VQ_HAS_FIREBASE_GIFT_UI
    if (panel)
        if (auto* script = panel->GetComponent<FIREBASE_GIFT_UI_Script>()) script->UI_Init(Gift_Index, Gift_Value, std::move(Del_Void));
#else
    (void)Gift_Index;
    (void)Gift_Value;
    (void)Del_Void;
#endif
    return panel;
}

bool MENU_SERVICE_Link::Update_Check() { return Update_Known(VERSION_CHECK_Script::i()); }

bool MENU_SERVICE_Link::Update_Reword_Check() { return Reword_Due(VERSION_CHECK_Script::i()); }

void MENU_SERVICE_Link::Update_Reword_Reset() { Reword_Reset(VERSION_CHECK_Script::i()); }

void MENU_SERVICE_Link::Scene_Move(const std::string& Scene_Name) { Link_Script::i().Scene_Move(Scene_Name, true); }
