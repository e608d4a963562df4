#pragma once
// What the menus ask of the outside services (advertisements, analytics and push, the install
// referrer, stored push gifts, the version check and its reward). Each operation goes to the
// service by the name it offers; where a service does not offer it in this build, the menu sees
// it as unavailable: no advertisement loads, events are only logged, no gift is stored, no update
// is known. The scene change goes through the hub. Tests install their own link to play the services' part.
#include <memory>
#include <string>

#include "app/Delegates.h"
#include "services/ads/AD_KIND.h"

namespace vq {
class GameObject;
}

class MENU_SERVICE_Link {
public:
    /// A gift taken from the push-gift store; Gift_Check false when there was none.
    struct GIFT {
        bool Gift_Check = false;
        int Gift_Index = 0;
        int Gift_Value = 0;
    };

    virtual ~MENU_SERVICE_Link() = default;

    static MENU_SERVICE_Link& i();
    /// Replaces the link (tests); none puts back the one that asks the services.
    static void Install(std::unique_ptr<MENU_SERVICE_Link> link);

    virtual bool AD_IsLoad_Check(AD_KIND Ad_Kind);
    /// Shows an advertisement; an unavailable service answers ERROR at once.
    virtual void AD_Show(AD_KIND Ad_Kind, AD_ReceiveDelegate Receive);
    virtual void Firebase_LogEvent(const std::string& Event_Name);
    virtual void Firebase_Push_Send();
    virtual void Referrer_Init(bool Check);
    virtual GIFT Firebase_Gift_Load();
    /// Places the gift panel and shows the gift; Del_Void runs when it closes.
    virtual vq::GameObject* Firebase_Gift_Panel(int Gift_Index, int Gift_Value, Delegate_Void Del_Void);
    virtual bool Update_Check();
    virtual bool Update_Reword_Check();
    virtual void Update_Reword_Reset();
    /// Leaves for a map scene behind the fade through black.
    virtual void Scene_Move(const std::string& Scene_Name);
};
