/*
 * Keeps one interstitial and one rewarded video loaded and shows them on request. AdMob_Init must
 * run first: it reads the unit names, sets the event listener and starts the timed requests in
 * Update. Each kind moves from EMPTY through LOADING to COMPLETE, and back to EMPTY when a load
 * fails or the advertisement closes. AD_Show stores the caller's delegate, and AD_Event_Receive
 * later reports the results through it.
 */
#include "services/ads/AdMob_Script.h"

#include "app/DEFINE_Script.h"
#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "platform/core/Time.h"
#include "platform/net/Reachability.h"
#include "platform/outside/AdNetwork.h"
#include "platform/outside/MainThreadQueue.h"
#include "platform/scene/SingleComponent.h"
#include "services/ads/AD_VIEW_Script.h"

namespace {

bool In_Editor() { return DEFINE_Script::Define_DEVICE == DEFINE_DEVICE::EDITOR; }

void Tell(const AD_ReceiveDelegate& receive, AD_RECEIVE_RESULT result) {
    // Calling an empty std::function throws, so a caller may pass no delegate.
    if (receive) receive(result);
}

}  // namespace

AdMob_Script& AdMob_Script::i() {
    AdMob_Script& service = vq::SingleComponent<AdMob_Script>("AdMob_Script");
    // The network listener reaches the service through this pointer, which OnDestroy clears.
    s_Instance = &service;
    return service;
}

void AdMob_Script::AdMob_Init(bool _Debug_Check, bool Test_AD_Use) {
    Debug_Check = _Debug_Check;
    // The prefix picks the set of units: with the test set the first key is
    // "ads.test_interstitial_unit", otherwise "ads.interstitial_unit".
    const char* prefix = Test_AD_Use ? "ads.test_" : "ads.";
    Interstitial_ID = vq::settings::Get(std::string(prefix) + "interstitial_unit");
    Reward_ID = vq::settings::Get(std::string(prefix) + "rewarded_unit");

    vq::AdNetwork& network = vq::AdNetwork::Shared();
    network.Initialize(vq::settings::Get("ads.app_id"), [] {});
    // The client raises its events on its own thread; game state changes only on the main one.
    network.SetListener([](const vq::AdEvent& event) {
        // The event is copied into the posted task because the task outlives this call. The
        // instance is checked when the task runs, as the service may have been destroyed in
        // between.
        vq::MainThreadQueue::Shared().Post([event] {
            if (s_Instance) s_Instance->AD_Event_Receive(event);
        });
    });
    AD_VIEW_Script::i().AD_View_Start();

    Interstitial_Load_State = INTERSTITIAL_LOAD_STATE::EMPTY;
    Reward_Load_State = REWARD_LOAD_STATE::EMPTY;
    // Zero makes the first Update with a connection request both kinds at once instead of waiting
    // out an interval.
    AD_Load_Time = 0;
    Operation_Check = true;
    vq::log::Info(std::string("AdMob_Script: started with the ") + (Test_AD_Use ? "test" : "game's own") +
                  " advertisement units");
}

bool AdMob_Script::Network_Connect_Check() const { return vq::net::IsReachable(); }

void AdMob_Script::Update() {
    // Without a connection the countdown stands still too, and goes on from the same point
    // afterwards.
    if (!Operation_Check || !Network_Connect_Check()) return;
    AD_Load_Time -= vq::Time::unscaledDeltaTime();
    if (AD_Load_Time > 0) return;
    // The timer restarts whether or not anything is requested; each request method skips a kind
    // that is loading or ready.
    AD_Load_Time = Load_Interval_Seconds;
    Interstitial_Request_Loading();
    Reward_Request_Loading();
}

void AdMob_Script::Interstitial_Request_Loading() {
    if (Interstitial_Load_State != INTERSTITIAL_LOAD_STATE::EMPTY) return;
    // Marked before the request goes out, so later intervals do not ask again until an event sets
    // the state back to EMPTY.
    Interstitial_Load_State = INTERSTITIAL_LOAD_STATE::LOADING;
    Debug_Log("interstitial requested");
    vq::AdNetwork::Shared().Load(vq::AdKind::Interstitial, Interstitial_ID);
}

void AdMob_Script::Reward_Request_Loading() {
    if (Reward_Load_State != REWARD_LOAD_STATE::EMPTY) return;
    Reward_Load_State = REWARD_LOAD_STATE::LOADING;
    Debug_Log("rewarded video requested");
    vq::AdNetwork::Shared().Load(vq::AdKind::Rewarded, Reward_ID);
}

bool AdMob_Script::AD_IsLoad_Check(AD_KIND Ad_Kind) const {
    // The editor counts as always ready, since AD_Show plays out the results there without the
    // network.
    if (In_Editor()) return true;
    if (!Network_Connect_Check()) return false;
    switch (Ad_Kind) {
        case AD_KIND::REWARD: return Reward_Load_State == REWARD_LOAD_STATE::COMPLETE;
        case AD_KIND::INTERSTITIAL: return Interstitial_Load_State == INTERSTITIAL_LOAD_STATE::COMPLETE;
    }
    return false;
}

void AdMob_Script::AD_Show(AD_KIND Ad_Kind, AD_ReceiveDelegate _AD_ReceiveDelegate) {
    if (In_Editor()) {
        // The editor reports a full viewing at once, inside this call and for both kinds: the
        // reward, then the end.
        Tell(_AD_ReceiveDelegate, AD_RECEIVE_RESULT::REWORD);
        Tell(_AD_ReceiveDelegate, AD_RECEIVE_RESULT::END);
        return;
    }
    if (!Network_Connect_Check()) {
        Tell(_AD_ReceiveDelegate, AD_RECEIVE_RESULT::ERROR);
        return;
    }
    switch (Ad_Kind) {
        case AD_KIND::REWARD:
            // Stored before Show, so the events that follow find this caller's delegate and not
            // the one before.
            Reward_Receive_Delegate = std::move(_AD_ReceiveDelegate);
            // Input is claimed as soon as Show succeeds, not at the overlay's next LateUpdate, so
            // the rest of this frame cannot take a touch or the back key.
            if (Reward_Load_State == REWARD_LOAD_STATE::COMPLETE && vq::AdNetwork::Shared().Show(vq::AdKind::Rewarded))
                AD_VIEW_Script::i().Hold_Input();
            break;
        case AD_KIND::INTERSTITIAL:
            Interstitial_Receive_Delegate = std::move(_AD_ReceiveDelegate);
            if (Interstitial_Load_State == INTERSTITIAL_LOAD_STATE::COMPLETE && vq::AdNetwork::Shared().Show(vq::AdKind::Interstitial))
                AD_VIEW_Script::i().Hold_Input();
            break;
    }
}

void AdMob_Script::AD_Event_Receive(const vq::AdEvent& event) {
    Debug_Log(std::string(vq::AdKindName(event.kind)) + " " + vq::AdEventTypeName(event.type) +
              (event.message.empty() ? "" : ": " + event.message));
    if (event.kind == vq::AdKind::Interstitial) {
        switch (event.type) {
            case vq::AdEventType::Loaded: Interstitial_Load_State = INTERSTITIAL_LOAD_STATE::COMPLETE; break;
            // A failed load goes back to EMPTY, and the next interval tries again.
            case vq::AdEventType::FailedToLoad: Interstitial_Load_State = INTERSTITIAL_LOAD_STATE::EMPTY; break;
            case vq::AdEventType::Closed:
                Tell(Interstitial_Receive_Delegate, AD_RECEIVE_RESULT::END);
                // EMPTY lets the next due Update request a replacement.
                Interstitial_Load_State = INTERSTITIAL_LOAD_STATE::EMPTY;
                break;
            default: break;
        }
        return;
    }
    switch (event.type) {
        case vq::AdEventType::Loaded: Reward_Load_State = REWARD_LOAD_STATE::COMPLETE; break;
        case vq::AdEventType::FailedToLoad: Reward_Load_State = REWARD_LOAD_STATE::EMPTY; break;
        // The state and the delegate stay as they are, because Closed still follows and reports
        // END. A video closed early brings END alone.
        case vq::AdEventType::Rewarded: Tell(Reward_Receive_Delegate, AD_RECEIVE_RESULT::REWORD); break;
        case vq::AdEventType::Closed:
            Tell(Reward_Receive_Delegate, AD_RECEIVE_RESULT::END);
            Reward_Load_State = REWARD_LOAD_STATE::EMPTY;
            break;
        default: break;
    }
}

void AdMob_Script::OnDestroy() {
    // The check keeps a service that is going away from clearing the pointer of another that has
    // taken its place.
    if (s_Instance == this) s_Instance = nullptr;
}

void AdMob_Script::Debug_Log(const std::string& line) const {
    if (Debug_Check) vq::log::Info("AdMob_Script: " + line);
}
