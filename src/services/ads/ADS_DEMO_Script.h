#pragma once
// The advertisement demonstration scene ("Demo_Ads"): a stage result behind which, half a second
// in, the slot after a stage is offered as the stage does it (the promotion panel, else a house
// interstitial) or a rewarded video is shown for the stage bonus. Authored field "Mode":
// "promotion", "interstitial" or "rewarded"; the setting "ads_demo.mode" overrides it.
#include <string>

#include "services/ads/AD_KIND.h"
#include "platform/scene/Component.h"

namespace vq {
class UiText;
}

class ADS_DEMO_Script : public vq::Component {
public:
    void Load(const vq::Json& fields, const vq::LoadContext& context) override;
    void Start() override;
    void Update() override;

    std::string Mode = "promotion";
    vq::UiText* Status_Text = nullptr;

private:
    void Offer();
    void Receive(AD_RECEIVE_RESULT result);
    void Status(const std::string& text);

    float Wait_Time = 0.5f;
    bool Offered = false;
    bool Bonus_Paid = false;
};
