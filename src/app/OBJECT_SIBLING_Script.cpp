/*
 * Moves panels to the front or back among their siblings and lets only the front one claim the
 * back key.
 */
#include "app/OBJECT_SIBLING_Script.h"

#include "platform/input/Input.h"
#include "platform/scene/SingleComponent.h"
#include "platform/scene/Transform.h"

OBJECT_SIBLING_Script& OBJECT_SIBLING_Script::i() {
    return vq::SingleComponent<OBJECT_SIBLING_Script>("Object_Sibling_Script");
}

void OBJECT_SIBLING_Script::OJ_View(vq::Transform& OJ_Transform, bool View_Check) {
    if (View_Check) OJ_Transform.SetAsLastSibling();
    else OJ_Transform.SetAsFirstSibling();
}

bool OBJECT_SIBLING_Script::ESC_Key_Event(vq::Transform& OJ_Transform) {
    if (!ESC_Key_Check()) return false;
    // Asking leaves the drawing order as it was.
    int before = OJ_Transform.GetSiblingIndex();
    // If the index does not change, the panel was already last. Among three siblings, index 1
    // becomes 2, so the answer is no and 1 is restored.
    OJ_Transform.SetAsLastSibling();
    if (OJ_Transform.GetSiblingIndex() == before) return true;
    OJ_Transform.SetSiblingIndex(before);
    return false;
}

bool OBJECT_SIBLING_Script::ESC_Key_Check() const { return vq::Input::backKeyDown(); }
