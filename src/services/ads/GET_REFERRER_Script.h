#pragma once
// The install-referrer check: once per installation it asks the maker's plugin which promotion
// brought the player here and logs the matching install event.
#include <array>
#include <string>

#include "platform/scene/Component.h"

enum class GET_REFERRER_STATE : int { IDLE = 0, START = 1, WAIT = 2, END = 3, ERROR = 4 };

class GET_REFERRER_Script : public vq::Component {
public:
    static constexpr const char* Referrer_Event_Key = "Referrer_Event_Check";

    static GET_REFERRER_Script& i();

    /// Starts the check unless it is running; the argument is not used.
    void Referrer_Init(bool _Debug_Check);

    void Awake() override;
    void Update() override;

    bool Debug_Check = true;
    GET_REFERRER_STATE Get_Referrer_State = GET_REFERRER_STATE::IDLE;
    bool Operation_Check = false;
    std::array<std::string, 6> Referrer_Name = {"rusthollow", "ashwarden", "ironlantern",
                                                "vantorquill", "mosssentry", "claytempest"};
    std::array<std::string, 6> Firebase_Event = {"DownLoad_RustHollow", "DownLoad_AshWarden", "DownLoad_IronLantern",
                                                 "DownLoad_Vantorquill", "DownLoad_MossSentry", "DownLoad_ClayTempest"};

    static inline GET_REFERRER_Script* s_Instance = nullptr;

private:
    void Referrer_Receive();
    void Debug_Log(const std::string& line) const;
};
