#pragma once
// The spawn record handed to a new zombie.
namespace vq {
class GameObject;
class Transform;
}  // namespace vq

class GAMEPLAY_Script;
class PLAYER_Script;

class ZOMBIE_INIT_INFO {
public:
    int Zombie_Make_ID = 0;
    int Zombie_Level = 0;
    vq::GameObject* Respawn_Point_OJ = nullptr;
    GAMEPLAY_Script* GamePlay_Script = nullptr;
    PLAYER_Script* Player_Script = nullptr;
    vq::Transform* Target_Transform = nullptr;
};
