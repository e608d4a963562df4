#pragma once
// Panel order on the screen canvas: the last child is drawn on top and is the only one that
// answers the back key.
#include "platform/scene/Component.h"

class OBJECT_SIBLING_Script : public vq::Component {
public:
    static OBJECT_SIBLING_Script& i();

    /// True: to the front (last child); false: to the back (first child).
    void OJ_View(vq::Transform& OJ_Transform, bool View_Check);
    /// The back key went down this frame and this panel is the front one among its siblings.
    bool ESC_Key_Event(vq::Transform& OJ_Transform);
    bool ESC_Key_Check() const;
};
