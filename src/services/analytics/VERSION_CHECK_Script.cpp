#include "services/analytics/VERSION_CHECK_Script.h"

#include "platform/core/Log.h"
#include "platform/scene/SingleComponent.h"

VERSION_CHECK_Script& VERSION_CHECK_Script::i() { return vq::SingleComponent<VERSION_CHECK_Script>("VERSION_CHECK_Script"); }

void VERSION_CHECK_Script::Version_Check_Start(bool _Debug_Check) {
    Debug_Check = _Debug_Check;
    Update_OK_Check = false;
    Update_Reword_Get_Check = false;
    vq::log::Info("VERSION_CHECK_Script: started without a store check, no version answer");
}
