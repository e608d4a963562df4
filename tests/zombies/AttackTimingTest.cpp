// Every kind's attack: the blow (or the projectile leaving), the claw or spit sound and the end
// of the strike's swing all come at one moment.
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "platform/scene/World.h"
#include "zombies/ANIMATOR_EVENT_Script.h"
#include "zombies/ZombieYard.h"

namespace {

using State = ZOMBIE_MOVE_STATE;

constexpr int Claw_Swipe_Sound = 46;
constexpr int Spit_Sound = 47;
constexpr double Together = 0.05;
/// The first moments of an attack blend the walk into it: no part of the swing to time.
constexpr double Blend_In = 0.1;

/// Hears the zombie's sound events and notes when the strike's sound came.
class Strike_Sound_Probe : public vq::Component {
public:
    void Awake() override {
        OnMessage("Event_Function", [this](const vq::Json& row) {
            const auto& table = gameObject().GetComponent<ANIMATOR_EVENT_Script>()->Ani_Play_Event;
            const auto index = static_cast<std::size_t>(row.AsInt(-1));
            if (index >= table.size() || Heard_At) return;
            const int sound = table[index].Sound_Index;
            if (sound == Claw_Swipe_Sound || sound == Spit_Sound) Heard_At = vq::Time::time();
        });
    }
    std::optional<double> Heard_At;
};

/// How far the striking bones of the model turned in the last frame, in degrees: the fastest of them.
class Swing_Meter {
public:
    explicit Swing_Meter(vq::GameObject& zombie) {
        const std::string chest = "Zombie_" + std::to_string(zombie.GetComponent<ZOMBIE_Script>()->Index) + "/Hips/Spine/Chest";
        for (const char* bone : {"", "/Shoulder_L/UpperArm_L", "/Shoulder_R/UpperArm_R", "/Shoulder_L/UpperArm_L/Forearm_L",
                                 "/Shoulder_R/UpperArm_R/Forearm_R", "/Neck/Head"})
            if (vq::Transform* part = zombie.transform().Find(chest + bone)) Parts.push_back({part, part->localRotation()});
        EXPECT_EQ(Parts.size(), 6u) << "the model's striking bones";
    }
    float Turned() {
        float most = 0;
        for (Part& part : Parts) {
            const vq::Quat now = part.node->localRotation();
            most = std::max(most, vq::Quat::AngleBetween(now, part.last));
            part.last = now;
        }
        return most;
    }

private:
    struct Part {
        vq::Transform* node;
        vq::Quat last;
    };
    std::vector<Part> Parts;
};

class AttackTiming : public ZombieYard, public ::testing::WithParamInterface<int> {
protected:
    static bool Projectile_In_Flight() {
        for (vq::Transform* root : vq::World::Main().roots())
            if (root->gameObject().name() == "Enemy_Bullet_OJ" && !root->gameObject().destroyed()) return true;
        return false;
    }
};

TEST_P(AttackTiming, BlowSoundAndSwingLandTogether) {
    const int kind = GetParam();
    ZOMBIE_Script* zombie = Spawn(kind, {0, 0, 1.2f}, 180);
    ASSERT_NE(zombie, nullptr);
    const bool ranged = zombie->Zombie_Atk_Type == ZOMBIE_ATK_TYPE::SHOTTING;
    if (ranged) zombie->transform().SetPosition({0, 0, 6});
    auto* sound = zombie->gameObject().AddComponent<Strike_Sound_Probe>();
    ASSERT_TRUE(Run_Until([&] { return zombie->Zombie_Move_State == State::ATK_START; }, 2));

    Swing_Meter meter(zombie->gameObject());
    const double started = vq::Time::time();
    std::optional<double> blow;
    std::vector<std::pair<double, float>> swing;  // frame time, degrees turned in that frame
    Run_Until([&] {
        const float turned = meter.Turned();
        if (vq::Time::time() - started > Blend_In) swing.emplace_back(vq::Time::time(), turned);
        if (!blow && (ranged ? Projectile_In_Flight() : Player_Lost_HP() > 0)) blow = vq::Time::time();
        return zombie->Zombie_Move_State == State::ATK_END;
    }, 4);
    ASSERT_TRUE(blow) << "kind " << kind << " never struck";
    ASSERT_TRUE(sound->Heard_At) << "kind " << kind << " made no strike sound";

    // The swing lands where the fastest turn of the attack ends: the first frame after it that
    // turns less than half as far.
    const auto fastest = std::max_element(swing.begin(), swing.end(), [](auto& a, auto& b) { return a.second < b.second; });
    const auto landed = std::find_if(fastest, swing.end(), [&](auto& frame) { return frame.second < fastest->second / 2; });
    ASSERT_NE(landed, swing.end());
    const double swing_end = landed->first - 1.0 / 120;

    EXPECT_NEAR(*blow, *sound->Heard_At, Together) << "kind " << kind << ": blow and sound";
    EXPECT_NEAR(*blow, swing_end, Together) << "kind " << kind << ": blow and swing";
    EXPECT_NEAR(*sound->Heard_At, swing_end, Together) << "kind " << kind << ": sound and swing";
}

INSTANTIATE_TEST_SUITE_P(EveryKind, AttackTiming, ::testing::Range(1, 11));

}  // namespace
