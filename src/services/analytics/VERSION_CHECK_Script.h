#pragma once
// The store version check. This build asks no store: no version answer ever comes, so no
// update is offered.
#include "platform/scene/Component.h"

class VERSION_CHECK_Script : public vq::Component {
public:
    static VERSION_CHECK_Script& i();

    void Version_Check_Start(bool _Debug_Check);

    bool Debug_Check = false;
    bool Update_OK_Check = false;
    bool Update_Reword_Get_Check = false;
};
