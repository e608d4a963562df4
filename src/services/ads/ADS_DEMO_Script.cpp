/*
 * Runs the advertisement demonstration: waits briefly, offers one advertisement chosen by Mode,
 * and writes each outcome to the log and the status text. Update counts down and then calls Offer
 * each frame until something is shown, which sets Offered and ends the asking. Results come back
 * through Receive, where Bonus_Paid remembers a reward until the closing result arrives.
 */
#include "services/ads/ADS_DEMO_Script.h"

#include "app/Link_Script.h"
#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "platform/core/Time.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/LoadContext.h"
#include "platform/ui/UiText.h"
#include "services/ads/AdMob_Script.h"
#include "services/ads/TEST_AD_Script.h"

VQ_REGISTER_COMPONENT(ADS_DEMO_Script);

void ADS_DEMO_Script::Load(const vq::Json& fields, const vq::LoadContext& context) {
    Mode = fields.Get("Mode", Mode.c_str());
    if (vq::GameObject* text = context.Object(fields, "Status_Text")) Status_Text = text->GetComponent<vq::UiText>();
}

void ADS_DEMO_Script::Start() {
    // Start runs this after Load has read the authored field, so the setting has the last word.
    if (vq::settings::Has("ads_demo.mode")) Mode = vq::settings::Get("ads_demo.mode");
    Link_Script::i().Link_Script_Start();
    // The promotion's test switch makes every offered slot show the panel.
    TEST_AD_Script::i().Debug_Check = Mode == "promotion";
}

void ADS_DEMO_Script::Update() {
    if (Offered) return;
    // Unscaled time keeps the wait running even when the game's time scale is zero.
    Wait_Time -= vq::Time::unscaledDeltaTime();
    if (Wait_Time > 0) return;
    Offer();
}

void ADS_DEMO_Script::Offer() {
    AdMob_Script& ads = AdMob_Script::i();
    const AD_KIND kind = Mode == "rewarded" ? AD_KIND::REWARD : AD_KIND::INTERSTITIAL;
    // The result can arrive after this component is gone, so the callback holds a Ref and does
    // nothing once that is empty.
    auto receive = [ref = vq::Ref<ADS_DEMO_Script>(this)](AD_RECEIVE_RESULT result) {
        if (ADS_DEMO_Script* self = ref.Get()) self->Receive(result);
    };
    // When the panel declines, the promotion mode falls through to an ordinary interstitial.
    if (kind == AD_KIND::INTERSTITIAL && Mode == "promotion" && TEST_AD_Script::i().Test_AD_Check(receive)) {
        Offered = true;
        Status("Promotion panel on screen");
        return;
    }
    if (!ads.AD_IsLoad_Check(kind)) return;  // asked again next frame, once one has loaded
    Offered = true;
    // Flag and status are set before AD_Show because it can call back before it returns, as in the
    // editor; a status set afterwards would overwrite the result.
    Status(kind == AD_KIND::REWARD ? "Rewarded video on screen" : "Interstitial on screen");
    ads.AD_Show(kind, receive);
}

void ADS_DEMO_Script::Receive(AD_RECEIVE_RESULT result) {
    switch (result) {
        case AD_RECEIVE_RESULT::REWORD:
            Bonus_Paid = true;
            Status("Watched to the end: bonus paid");
            break;
        case AD_RECEIVE_RESULT::END:
            // A rewarded video ends with END whether or not it was watched through, so Bonus_Paid
            // decides the text.
            if (Mode != "rewarded") Status("Closed: moving on to the next stage");
            else Status(Bonus_Paid ? "Watched to the end: bonus paid" : "Closed early: no bonus");
            break;
        case AD_RECEIVE_RESULT::ERROR: Status("Offline: moving on"); break;
    }
}

void ADS_DEMO_Script::Status(const std::string& text) {
    vq::log::Info("ADS_DEMO_Script: " + text);
    if (Status_Text) Status_Text->SetText(text);
}
