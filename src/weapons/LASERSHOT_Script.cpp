/*
 * Draws a shot as a two-point line and destroys the object once the line has shrunk.
 * Laser_Shot_Init stores the end points and arms a flag; until then LateUpdate does nothing.
 */
#include "weapons/LASERSHOT_Script.h"

#include <algorithm>

#include "platform/components/LineRenderer.h"
#include "platform/core/Log.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"

VQ_REGISTER_COMPONENT(LASERSHOT_Script);

void LASERSHOT_Script::Awake() {
    LineRenderer_Component = gameObject().GetComponent<vq::LineRenderer>();
    if (!LineRenderer_Component) vq::log::Error("LASERSHOT_Script: " + gameObject().name() + " has no LineRenderer");
}

void LASERSHOT_Script::Laser_Shot_Init(vq::Vec3 Start_Pos, vq::Vec3 Target_Pos, float Speed) {
    LineRenderer_Move_Check = true;
    // Stays hidden until LateUpdate has set both points, so old positions do not show.
    if (LineRenderer_Component) LineRenderer_Component->SetEnabled(false);
    LineRenderer_Pos[0] = Start_Pos;
    LineRenderer_Pos[1] = Target_Pos;
    LineRenderer_Move_Speed = Speed;
}

void LASERSHOT_Script::LateUpdate() {
    if (!LineRenderer_Move_Check) return;
    if (LineRenderer_Component) {
        LineRenderer_Component->SetEnabled(true);
        LineRenderer_Component->SetPosition(0, LineRenderer_Pos[0]);
        LineRenderer_Component->SetPosition(1, LineRenderer_Pos[1]);
    }
    // Runs after the points are drawn, so the first frame shows full length. With a Speed of 0.5,
    // a gap of 10 falls below End_Distance on the seventh step, at about 0.08.
    LineRenderer_Pos[0] = vq::Lerp(LineRenderer_Pos[0], LineRenderer_Pos[1], std::clamp(LineRenderer_Move_Speed, 0.0f, 1.0f));
    if (vq::Distance(LineRenderer_Pos[0], LineRenderer_Pos[1]) < End_Distance) {
        LineRenderer_Move_Check = false;
        vq::Destroy(&gameObject());
    }
}
