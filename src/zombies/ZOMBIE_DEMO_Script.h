#pragma once
// Drives the zombie showcase map: places the listed kinds at the listed points, sends them after
// the player, and fells one of them after a while so its ragdoll can be seen.
//   {"type": "ZOMBIE_DEMO_Script", "Player_Script": "Player", "Zombie_Kind": [1, 3, 5, 6],
//    "Respawn_Point_OJ": ["Spawn_1", "Spawn_2", "Spawn_3", "Spawn_4"], "Kill_Slot": 2, "Kill_Time": 1.5}
// The settings "zombie_demo.kind" (a kind) and "zombie_demo.kill_time" (seconds; never when not
// set) show that kind alone at the first point instead.
#include <vector>

#include "platform/scene/Component.h"

class PLAYER_Script;
class ZOMBIE_Script;

class ZOMBIE_DEMO_Script : public vq::Component {
public:
    void Load(const vq::Json& fields, const vq::LoadContext& context) override;
    void Start() override;
    void Update() override;

    PLAYER_Script* Player_Script = nullptr;
    std::vector<int> Zombie_Kind;
    std::vector<vq::GameObject*> Respawn_Point_OJ;
    int Kill_Slot = -1;
    float Kill_Time = 0;

private:
    std::vector<vq::Ref<ZOMBIE_Script>> Zombies;
    float Elapsed = 0;
    bool Killed = false;
};
