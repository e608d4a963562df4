/*
 * Works through a small state machine, one step per frame, that asks the plugin for the install
 * referrer and turns the answer into one analytics event. Referrer_Init arms it, Update moves it
 * from IDLE through START and WAIT to END or ERROR, and either end disarms it. The saved flag
 * under Referrer_Event_Key is read in IDLE, so a later launch goes straight to END without a
 * query.
 */
#include "services/ads/GET_REFERRER_Script.h"

#include "data/SAVE_Script.h"
#include "platform/core/Log.h"
#include "platform/scene/SingleComponent.h"
#include "services/analytics/FIREBASE_SDK_Script.h"
#include "services/platform/VKL_PLUGIN_Script.h"

GET_REFERRER_Script& GET_REFERRER_Script::i() {
    GET_REFERRER_Script& check = vq::SingleComponent<GET_REFERRER_Script>("GET_REFERRER_Script");
    s_Instance = &check;
    return check;
}

void GET_REFERRER_Script::Awake() { s_Instance = this; }

void GET_REFERRER_Script::Referrer_Init(bool) {
    Debug_Check = true;
    // A call during a running check must not reset the state, or the query would be dropped
    // halfway.
    if (Operation_Check) return;
    Operation_Check = true;
    Get_Referrer_State = GET_REFERRER_STATE::IDLE;
}

void GET_REFERRER_Script::Update() {
    if (!Operation_Check) return;
    VKL_PLUGIN_Script& plugin = VKL_PLUGIN_Script::i();
    switch (Get_Referrer_State) {
        case GET_REFERRER_STATE::IDLE:
            if (SAVE_Script::LoadData_Get_Bool(Referrer_Event_Key)) {
                Debug_Log("already checked on this installation");
                Get_Referrer_State = GET_REFERRER_STATE::END;
                break;
            }
            // Saved before the query: a failed or interrupted query is never repeated.
            SAVE_Script::SaveData(Referrer_Event_Key, true);
            SAVE_Script::SaveData_Record();
            Get_Referrer_State = GET_REFERRER_STATE::START;
            break;
        case GET_REFERRER_STATE::START:
            Debug_Log("asking the plugin for the install referrer");
            plugin.Get_Referrer_Start();
            Get_Referrer_State = GET_REFERRER_STATE::WAIT;
            break;
        case GET_REFERRER_STATE::WAIT:
            // Polled once per frame: 1 delivers the referrer, 2 and 3 end the wait, and another
            // value keeps it in WAIT.
            switch (plugin.Get_Referrer_State_Value()) {
                case 1:
                    Referrer_Receive();
                    Get_Referrer_State = GET_REFERRER_STATE::END;
                    break;
                case 2:
                case 3:
                    Debug_Log("the install referrer will not come");
                    Get_Referrer_State = GET_REFERRER_STATE::ERROR;
                    break;
                default: break;
            }
            break;
        case GET_REFERRER_STATE::END:
        case GET_REFERRER_STATE::ERROR: Operation_Check = false; break;
    }
}

void GET_REFERRER_Script::Referrer_Receive() {
    const std::string referrer = VKL_PLUGIN_Script::i().Get_referrerUrl_Value();
    Debug_Log("install referrer \"" + referrer + "\"");
    std::string event = "DownLoad_Unknown";
    // The two arrays are paired by index, so their order must match. Only an exact match counts:
    // "mosssentry" is found at 4 and gives "DownLoad_MossSentry", while an empty or longer string
    // stays "DownLoad_Unknown".
    for (std::size_t n = 0; n < Referrer_Name.size(); ++n)
        if (Referrer_Name[n] == referrer) {
            event = Firebase_Event[n];
            break;
        }
    Debug_Log("install event " + event);
    FIREBASE_SDK_Script::i().Firebase_LogEvent(event);
}

void GET_REFERRER_Script::Debug_Log(const std::string& line) const {
    if (Debug_Check) vq::log::Info("GET_REFERRER_Script: " + line);
}
