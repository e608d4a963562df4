// Spit against the player the real maps give: it reaches the body, hurts once and bursts on the
// body's surface.
#include "platform/components/CharacterController.h"
#include "platform/scene/World.h"
#include "zombies/ZombieMap.h"

namespace {

// Runs the spit once on each numbered map, with the player that map sets up, whose body size
// decides where the burst belongs.
class SpitOnTheMap : public ZombieMap, public ::testing::WithParamInterface<int> {};

TEST_P(SpitOnTheMap, HurtsOnceAndBurstsOnTheBodysSurface) {
    Open_Map(GetParam());
    ZOMBIE_Script* spitter = Spawn(6, Ahead(6), 180);
    ASSERT_EQ(spitter->Zombie_Atk_Type, ZOMBIE_ATK_TYPE::SHOTTING);
    const int power = static_cast<int>(spitter->Power);
    ASSERT_TRUE(Run_Until([&] { return Player_Lost_HP() > 0; }, 4)) << "the spit never reached the player";
    EXPECT_EQ(Player_Lost_HP(), power);
    // Looked up as soon as the hurt is seen, while the burst is still in the scene.
    vq::GameObject* burst = vq::World::Main().Find("Enemy_Bullet_Explosion");
    ASSERT_NE(burst, nullptr);
    const vq::Vec3 axis = Player_OJ->transform().position();
    const float half_width = Player_OJ->GetComponent<vq::CharacterController>()->radius();
    // Both bounds are measured from the body's axis. With a radius of 0.4, say, the burst must lie
    // between 0.35 and 0.6 from it: less means it went into the body, more that it burst short.
    EXPECT_GT(Flat_Distance(burst->transform().position(), axis), half_width - 0.05f) << "burst inside the body";
    EXPECT_LT(Flat_Distance(burst->transform().position(), axis), half_width + 0.2f);
    // Stops the spitter from shooting again, so that a further loss in the next half second could
    // come only from the first projectile.
    spitter->Zombie_Stop_Init(true);
    Frames(30);
    EXPECT_EQ(Player_Lost_HP(), power) << "one projectile, one hurt";
}

INSTANTIATE_TEST_SUITE_P(EveryMap, SpitOnTheMap, ::testing::Values(1, 2, 3, 4, 5));

}  // namespace
