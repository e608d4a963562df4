#pragma once
// The advertising service: keeps one interstitial and one rewarded video loaded in the
// background (a new attempt every 30 seconds while online), answers whether a kind is ready,
// shows it and reports the outcome through the caller's callback on the main thread. Inside
// the editor it reports a watched advertisement at once.
#include <string>

#include "services/ads/AD_KIND.h"
#include "platform/scene/Component.h"

namespace vq {
struct AdEvent;
}

class AdMob_Script : public vq::Component {
public:
    enum class INTERSTITIAL_LOAD_STATE : int { EMPTY = 0, LOADING = 1, COMPLETE = 2 };
    enum class REWARD_LOAD_STATE : int { EMPTY = 0, LOADING = 1, COMPLETE = 2 };

    static constexpr float Load_Interval_Seconds = 30.0f;

    static AdMob_Script& i();

    void AdMob_Init(bool _Debug_Check, bool Test_AD_Use);
    bool AD_IsLoad_Check(AD_KIND Ad_Kind) const;
    void AD_Show(AD_KIND Ad_Kind, AD_ReceiveDelegate _AD_ReceiveDelegate);
    /// Online unless the device reports no reachability at all.
    bool Network_Connect_Check() const;
    void Interstitial_Request_Loading();
    void Reward_Request_Loading();

    void Update() override;
    void OnDestroy() override;

    bool Debug_Check = false;
    std::string Interstitial_ID;
    std::string Reward_ID;
    INTERSTITIAL_LOAD_STATE Interstitial_Load_State = INTERSTITIAL_LOAD_STATE::EMPTY;
    REWARD_LOAD_STATE Reward_Load_State = REWARD_LOAD_STATE::EMPTY;
    AD_ReceiveDelegate Interstitial_Receive_Delegate;
    AD_ReceiveDelegate Reward_Receive_Delegate;
    float AD_Load_Time = 0;
    bool Operation_Check = false;

    static inline AdMob_Script* s_Instance = nullptr;

private:
    /// A client event, already on the main thread.
    void AD_Event_Receive(const vq::AdEvent& event);
    void Debug_Log(const std::string& line) const;
};
