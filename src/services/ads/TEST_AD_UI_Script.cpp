/*
 * Fills the promotion panel, reacts to its buttons and reports END once when it closes. UI_Init
 * has to come before any button, since it sets the delegate, the entry and the store address used
 * later. The exit button, the download button and the back key all meet in Button_Up_Event and
 * close through Panel_Close.
 */
#include "services/ads/TEST_AD_UI_Script.h"

#include "app/DEFINE_Script.h"
#include "app/Link_Script.h"
#include "app/OBJECT_SIBLING_Script.h"
#include "platform/core/Log.h"
#include "platform/os/UrlOpener.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/LoadContext.h"
#include "platform/scene/World.h"

VQ_REGISTER_COMPONENT(TEST_AD_UI_Script);

void TEST_AD_UI_Script::Load(const vq::Json& fields, const vq::LoadContext& context) {
    AD_Kind_OJ = context.Objects(fields, "AD_Kind_OJ");
}

void TEST_AD_UI_Script::Awake() {
    OnMessage("Button_Down_Event", [this](const vq::Json& name) { Button_Down_Event(name.AsString()); });
    OnMessage("Button_Up_Event", [this](const vq::Json& name) { Button_Up_Event(name.AsString()); });
}

void TEST_AD_UI_Script::UI_Init(AD_KIND_DATA _AD_Kind_Data) {
    AD_Kind_Data = std::move(_AD_Kind_Data);
    UI_Exit_Del = AD_Kind_Data.AD_ReceiveDelegate;
    // The promoted app's store page, carrying the referrer code of the app that links to it.
    Google_URL = vq::os::StoreWebPage("market://details?id=" + AD_Kind_Data.App_Package_Name + "&referrer=" + AD_Kind_Data.Referrer_Name);
    // Everything is hidden first, so artwork left active in the template cannot show beside the
    // chosen one.
    for (vq::GameObject* artwork : AD_Kind_OJ)
        if (artwork) artwork->SetActive(false);
    // A negative index turns into a huge unsigned value, so the one comparison with size() rejects
    // it too.
    const auto index = static_cast<std::size_t>(AD_Kind_Data.AD_View_Index);
    if (index < AD_Kind_OJ.size() && AD_Kind_OJ[index]) AD_Kind_OJ[index]->SetActive(true);
    else vq::log::Warning("TEST_AD_UI_Script: no artwork for promotion entry " + std::to_string(AD_Kind_Data.AD_View_Index));
    OBJECT_SIBLING_Script::i().OJ_View(transform(), true);
}

void TEST_AD_UI_Script::Update() {
    if (OBJECT_SIBLING_Script::i().ESC_Key_Event(transform())) Button_Up_Event("Exit_Button");
}

// The panel acts on release, so a press needs no work.
void TEST_AD_UI_Script::Button_Down_Event(const std::string&) {}

void TEST_AD_UI_Script::Button_Up_Event(const std::string& Button_OJ_Name) {
    if (Button_OJ_Name == "Exit_Button") {
        Panel_Close();
    } else if (Button_OJ_Name == "Download_Button") {
        // Closing comes first, so END is reported on platforms where no store page opens as well.
        // The lines below still read members, so Destroy must not free this component at once.
        Panel_Close();
        if (DEFINE_Script::Define_OS != DEFINE_OS::ANDROID) return;
        TEST_AD_Script::i().View_Count_Max_Save(AD_Kind_Data.AD_View_Index);
        Link_Script::i().Open_URL(Google_URL);
    }
}

void TEST_AD_UI_Script::Panel_Close() {
    // Closed once: a second button or the back key in the same frame finds the panel going.
    if (Closing) return;
    // Set before the delegate runs, so a delegate that leads back here cannot report END twice.
    Closing = true;
    if (UI_Exit_Del) UI_Exit_Del(AD_RECEIVE_RESULT::END);
    vq::World::Main().Destroy(&gameObject());
}
