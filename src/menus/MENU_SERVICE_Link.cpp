/*
 * Gives the menus one object through which they reach advertisements, push gifts, the referrer,
 * the version check and scene changes. Calls go from MENU_SERVICE_Link::i() to the service's own
 * singleton or static function, with no state kept here besides the installed instance, which
 * Install can replace.
 */
#include "menus/MENU_SERVICE_Link.h"

#include "app/Link_Script.h"
#include "services/ads/AdMob_Script.h"
#include "services/ads/GET_REFERRER_Script.h"
#include "services/analytics/FIREBASE_GIFT_Script.h"
#include "services/analytics/FIREBASE_GIFT_UI_Script.h"
#include "services/analytics/FIREBASE_SDK_Script.h"
#include "services/analytics/VERSION_CHECK_Script.h"

namespace {

// The static is built on first use, so the link exists however early a menu asks for it.
std::unique_ptr<MENU_SERVICE_Link>& Installed() {
    static std::unique_ptr<MENU_SERVICE_Link> link = std::make_unique<MENU_SERVICE_Link>();
    return link;
}

}  // namespace

MENU_SERVICE_Link& MENU_SERVICE_Link::i() { return *Installed(); }

// A null link brings back a default instance, which keeps the dereference in i() valid. The
// previous object is destroyed here, so a reference obtained from i() must not be kept across this
// call.
void MENU_SERVICE_Link::Install(std::unique_ptr<MENU_SERVICE_Link> link) {
    Installed() = link ? std::move(link) : std::make_unique<MENU_SERVICE_Link>();
}

bool MENU_SERVICE_Link::AD_IsLoad_Check(AD_KIND Ad_Kind) { return AdMob_Script::i().AD_IsLoad_Check(Ad_Kind); }

void MENU_SERVICE_Link::AD_Show(AD_KIND Ad_Kind, AD_ReceiveDelegate Receive) { AdMob_Script::i().AD_Show(Ad_Kind, std::move(Receive)); }

void MENU_SERVICE_Link::Firebase_LogEvent(const std::string& Event_Name) { FIREBASE_SDK_Script::i().Firebase_LogEvent(Event_Name); }

void MENU_SERVICE_Link::Firebase_Push_Send() { FIREBASE_SDK_Script::i().Firebase_Push_Send(); }

void MENU_SERVICE_Link::Referrer_Init(bool Check) { GET_REFERRER_Script::i().Referrer_Init(Check); }

MENU_SERVICE_Link::GIFT MENU_SERVICE_Link::Firebase_Gift_Load() {
    FIREBASE_GIFT_DATA data = FIREBASE_GIFT_Script::Firebase_Gift_Load();
    // The braces fill GIFT by position, so its fields must stay in the order check, index, value.
    return {data.Gift_Check, data.Gift_Index, data.Gift_Value};
}

vq::GameObject* MENU_SERVICE_Link::Firebase_Gift_Panel(int Gift_Index, int Gift_Value, Delegate_Void Del_Void) {
    vq::GameObject* panel = Link_Script::i().Template_Load(Link_Script::MainMenu_Prefab, "FIREBASE_GIFT_UI_Panel");
    // The callback is handed over only when the panel and its script both exist; otherwise it is
    // dropped, and a caller waiting for the close hears nothing. The panel is returned even
    // without its script.
    if (panel)
        if (auto* script = panel->GetComponent<FIREBASE_GIFT_UI_Script>()) script->UI_Init(Gift_Index, Gift_Value, std::move(Del_Void));
    return panel;
}

bool MENU_SERVICE_Link::Update_Check() { return VERSION_CHECK_Script::i().Update_Check(); }

// Asking does not clear the reward; the caller does that through Update_Reword_Reset.
bool MENU_SERVICE_Link::Update_Reword_Check() { return VERSION_CHECK_Script::i().Update_Reword_Check(); }

void MENU_SERVICE_Link::Update_Reword_Reset() { VERSION_CHECK_Script::i().Update_Reword_Reset(); }

void MENU_SERVICE_Link::Scene_Move(const std::string& Scene_Name) { Link_Script::i().Scene_Move(Scene_Name, true); }
