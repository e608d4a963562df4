#pragma once
// The promotion panel: the artwork of one promoted app, a download button that opens its store
// page with this game's referrer code, and an exit button (or the back key).
#include <string>
#include <vector>

#include "services/ads/TEST_AD_Script.h"

namespace vq {
class GameObject;
}

class TEST_AD_UI_Script : public vq::Component {
public:
    void Load(const vq::Json& fields, const vq::LoadContext& context) override;
    void Awake() override;
    void Update() override;

    void UI_Init(AD_KIND_DATA _AD_Kind_Data);
    void Button_Down_Event(const std::string& Button_OJ_Name);
    void Button_Up_Event(const std::string& Button_OJ_Name);

    std::vector<vq::GameObject*> AD_Kind_OJ;
    AD_ReceiveDelegate UI_Exit_Del;
    AD_KIND_DATA AD_Kind_Data;
    std::string Google_URL;

private:
    void Panel_Close();

    bool Closing = false;
};
