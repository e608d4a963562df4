// The off-screen arrow: shown for a living zombie the player cannot see, faded by distance and
// turned towards the zombie.
#include "platform/core/Screen.h"
#include "platform/ui/UiImage.h"
#include "zombies/ZombieYard.h"

namespace {

// Places zombies around a standing player and reads back what their off-screen arrows do. Each
// case spawns a zombie, freezes it, runs a frame so that its arrow is worked out, then checks
// visibility, alpha, turn and place on the ring through the small readers below. Because a frozen
// zombie stays where it was put, a case can move the zombie or turn the player and run one more
// frame to see the new result.
class EnemyArrow : public ZombieYard {
protected:
    /// A zombie standing still at `position` (frozen, so only its arrow runs).
    ZOMBIE_Script* Still_Zombie(vq::Vec3 position, int id = 1) {
        // The `id` has to differ when a case keeps two zombies at once, as those comparing a left
        // and a right one do.
        ZOMBIE_Script* zombie = Spawn(1, position, 180, id);
        zombie->Zombie_Stop_Init(true);
        Frames(1);
        return zombie;
    }
    // The arrow may already have been destroyed, so the reference is tested before it is followed.
    static bool Shown(const ZOMBIE_Script& zombie) { return zombie.Arrow_UI_OJ && zombie.Arrow_UI_OJ->activeSelf(); }
    static float Alpha(const ZOMBIE_Script& zombie) { return zombie.Arrow_UI_Img->color().a; }
    // The object carries the turn while its image carries the offset read by On_Ring, so the two
    // are checked apart. Angles come back as 0 to 360: a zombie on the right gives 270, not -90.
    static float Turn(const ZOMBIE_Script& zombie) { return zombie.Arrow_UI_OJ->transform().localEulerAngles().z; }
    /// Where on its ring around the screen's centre the arrow's image sits.
    static vq::Vec3 On_Ring(const ZOMBIE_Script& zombie) { return zombie.Arrow_UI_Img->transform().localPosition(); }
    /// A point on the floor at `depth` ahead whose eye point projects `pixels` right of the left edge.
    vq::Vec3 At_Left_Edge(float depth, float pixels) const {
        // Searches by halving steps, starting from the middle of the view, where the projection
        // must lie right of `pixels`. At a depth of 8 it tries 8 to the left, then 4, 2, 1 and so
        // on, 20 tries in all until the step drops below 1e-5.
        vq::Vec3 eye{0, Player_Height, depth};
        for (float x = 0, step = depth; step > 1e-5f; step *= 0.5f) {
            const float sx = Player->Main_Camera->WorldToScreenPoint({x - step, 1, depth}).x;
            // A step is kept only if the point still projects right of the wanted pixel, so x
            // closes in on the edge from the inside and never passes it.
            if (sx > pixels) x -= step;
            eye.x = x;
        }
        return {eye.x, 0, depth};
    }
};

TEST_F(EnemyArrow, HiddenForAZombieInPlainSight) {
    ZOMBIE_Script* zombie = Still_Zombie({0, 0, 8});
    EXPECT_FALSE(Shown(*zombie));
    // The third component of Screen_Pos is the depth: positive ahead of the camera, zero or less
    // behind it.
    EXPECT_GT(zombie->Screen_Pos.z, 0);
    EXPECT_NEAR(zombie->Screen_Pos.x, vq::Screen::width() / 2.0f, 2);
}

TEST_F(EnemyArrow, ShownJustPastTheScreensEdgeNotJustInside) {
    // Three pixels either side of the edge, both 8 ahead, so nothing but the screen's border
    // separates the two results.
    ZOMBIE_Script* inside = Still_Zombie(At_Left_Edge(8, 3), 1);
    ZOMBIE_Script* outside = Still_Zombie(At_Left_Edge(8, -3), 2);
    EXPECT_FALSE(Shown(*inside));
    EXPECT_TRUE(Shown(*outside));
}

TEST_F(EnemyArrow, ShownBehindTheCameraThoughItProjectsIntoTheScreen) {
    // The mirror image of the zombie in plain sight. Its x and y alone could pass for a visible
    // point, so the sign of the depth has to decide.
    ZOMBIE_Script* zombie = Still_Zombie({0, 0, -8});
    EXPECT_TRUE(Shown(*zombie));
    EXPECT_LE(zombie->Screen_Pos.z, 0);
    EXPECT_NEAR(Turn(*zombie), 180, 0.5f) << "straight behind: the arrow points down";
    EXPECT_NEAR(On_Ring(*zombie).x, 0, 0.5f);
    EXPECT_NEAR(On_Ring(*zombie).y, -ZOMBIE_Script::Arrow_Ring_Radius.y, 0.5f) << "at the bottom edge";
}

TEST_F(EnemyArrow, WallHidesAZombieButAnotherZombieDoesNot) {
    // The yard's wall stands at about z = 15, so a zombie at 18 is straight ahead, yet hidden by
    // it.
    ZOMBIE_Script* behind_wall = Still_Zombie({0, 0, 18}, 1);
    EXPECT_TRUE(Shown(*behind_wall));
    vq::GameObject* body = vq::World::Main().CreateObject("Zombie_Body");
    body->SetLayer(vq::layers::NameToLayer("Zombie"));
    // Exactly halfway between the player at the origin and the zombie at (6, 8). The box is 2 high
    // and centred at 1, so it fills the line from the floor to 2 m.
    body->transform().SetPosition({3, 1, 4});
    body->AddComponent<vq::BoxCollider>()->SetSize({1, 2, 1});
    ZOMBIE_Script* behind_body = Still_Zombie({6, 0, 8}, 2);
    EXPECT_FALSE(Shown(*behind_body));
}

struct Fade_Case {
    float distance;
    float alpha;
};

class ArrowFade : public EnemyArrow, public ::testing::WithParamInterface<Fade_Case> {};

TEST_P(ArrowFade, FadesWithTheSquaredDistanceDownToAFloor) {
    // Straight behind, on the camera's height so the distance is exact.
    ZOMBIE_Script* zombie = Still_Zombie({0, 0, -GetParam().distance});
    // Still_Zombie put it on the floor, where the height difference would add to the distance,
    // most noticeably at 2 m. It takes another frame for the alpha to follow the move.
    zombie->transform().SetPosition({0, Player_Height, -GetParam().distance});
    Frames(1);
    ASSERT_TRUE(Shown(*zombie));
    EXPECT_NEAR(Alpha(*zombie), GetParam().alpha, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Distances, ArrowFade,
                         ::testing::Values(Fade_Case{2, 0.992f}, Fade_Case{10, 0.8f}, Fade_Case{17.8885f, 0.36f},
                                           Fade_Case{20, 0.2f}, Fade_Case{35, 0.2f}));

TEST_F(EnemyArrow, TurnsTowardsTheZombieAroundThePlayer) {
    ZOMBIE_Script* right = Still_Zombie({9, 0, 0}, 1);
    ZOMBIE_Script* left = Still_Zombie({-9, 0, 0}, 2);
    EXPECT_NEAR(Turn(*right), 270, 0.5f) << "a quarter turn clockwise on screen";
    EXPECT_NEAR(Turn(*left), 90, 0.5f);
    EXPECT_NEAR(On_Ring(*right).x, ZOMBIE_Script::Arrow_Ring_Radius.x, 0.5f) << "at the right edge";
    EXPECT_NEAR(On_Ring(*left).x, -ZOMBIE_Script::Arrow_Ring_Radius.x, 0.5f) << "at the left edge";
    // A yaw of 90 looks along +x. The zombies have not moved, so the changed arrows show that the
    // turn is taken relative to the player's facing: the left one is now straight behind.
    Player_OJ->transform().SetEulerAngles({0, 90, 0});  // the player turns to face the first one
    Frames(1);
    EXPECT_FALSE(Shown(*right));
    EXPECT_NEAR(Turn(*left), 180, 0.5f);
}

TEST_F(EnemyArrow, NoArrowForTheDeadAndItGoesWithTheBody) {
    ZOMBIE_Script* zombie = Still_Zombie({0, 0, -8});
    ASSERT_TRUE(Shown(*zombie));
    // Ends the freeze first, so that the zombie's own step runs again in the frame after the
    // lethal hit.
    zombie->Zombie_Stop_Init(false);
    zombie->Zombi_Hit_Operation(1e6f, false, false, {0, 1, 0}, {0, 1, -8}, WEAPON_TYPE::RIFLE);
    Frames(1);
    EXPECT_FALSE(Shown(*zombie));
    // Taken before the destruction, because this reference turns empty once the object is gone and
    // can be tested afterwards.
    vq::Ref<vq::GameObject> arrow = zombie->Arrow_UI_OJ;
    zombie->Arrow_UI_OJ_Destroy();
    // A second call must do no harm, since the arrow can be asked to go more than once.
    zombie->Arrow_UI_OJ_Destroy();
    Frames(1);
    EXPECT_FALSE(arrow);
}

TEST_F(EnemyArrow, ArrowIsDrawnBeneathThePanelsOfTheScreen) {
    // The panel is put on the canvas before the zombie spawns, so an arrow merely appended would
    // come after it. Index 0 shows that the arrow is placed first, and siblings are drawn in
    // order.
    vq::GameObject* panel = vq::World::Main().CreateObject("HUD", &vq::World::Main().Find("Canvas")->transform());
    ZOMBIE_Script* zombie = Still_Zombie({0, 0, -8});
    EXPECT_EQ(zombie->Arrow_UI_OJ->transform().GetSiblingIndex(), 0);
    EXPECT_EQ(panel->transform().GetSiblingIndex(), 1);
}

}  // namespace
