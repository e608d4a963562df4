// The shipped numbers make a game that can be finished: at every stage the weapons that the
// coins of the stages before it buy (cheapest first, without the advertisement bonus) hold
// rounds enough for every zombie of the stage, and the best of them fells a zombie of the
// stage's average health in a few seconds of fire.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

#include "app/AppFixture.h"
#include "data/ALLDATA.h"
#include "gameplay/GAMEPLAY_Script.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Templates.h"
#include "player/PLAYER_Script.h"
#include "weapons/WEAPON_Script.h"
#include "zombies/ZOMBIE_Script.h"

namespace {

constexpr float Rounds_To_Spare = 1.3f;      // rounds for the stage's health with some to miss
constexpr float Seconds_Per_Zombie = 4.0f;   // zombies come every 2 s and take time to walk up
constexpr float Bullets_That_Hit = 0.85f;
constexpr float Pellets_That_Hit = 0.5f;

struct Gun {
    int price = 0;
    float damage_per_shot = 0;
    float seconds_per_shot = 0;
    int rounds = 0;
};

std::vector<Gun> Shop_Order() {
    std::vector<Gun> guns;
    for (int index = 10000; index <= 10016; ++index) {
        vq::GameObject* object = vq::Templates::Instantiate("3_Player_Prefab/Weapon/" + std::to_string(index));
        WEAPON_Script* weapon = object ? object->GetComponent<WEAPON_Script>() : nullptr;
        if (!weapon || (index != 10000 && weapon->Coin_Buy_Price <= 0)) continue;
        float hits = weapon->Weapon_Type == WEAPON_TYPE::SHOTGUN ? PLAYER_Script::Shotgun_Pellets * Pellets_That_Hit : Bullets_That_Hit;
        guns.push_back({weapon->Coin_Buy_Price, weapon->Power * hits, weapon->Fire_Speed,
                        weapon->Magazine_MAX + weapon->Beginning_Totoal_Bullet});
    }
    std::stable_sort(guns.begin(), guns.end(), [](const Gun& a, const Gun& b) { return a.price < b.price; });
    return guns;
}

}  // namespace

using Balance = AppFixture;

TEST_F(Balance, EveryStageCanBeWonWithTheWeaponsItsCoinsBuy) {
    ALLDATA::Stage_Data_Init();
    ASSERT_EQ(ALLDATA::STAGE_DATA.size(), static_cast<std::size_t>(ALLDATA::STAGE_MAX));
    std::map<int, float> max_hp;
    for (int kind = 1; kind <= 10; ++kind) {
        vq::GameObject* object = vq::Templates::Instantiate("5_Zombie/" + std::to_string(kind));
        ASSERT_NE(object, nullptr) << "zombie " << kind;
        max_hp[kind] = object->GetComponent<ZOMBIE_Script>()->MAX_HP;
    }
    std::vector<Gun> shop = Shop_Order();
    ASSERT_GE(shop.size(), 2u);

    std::vector<Gun> owned{shop.front()};
    std::size_t next = 1;
    float coins = 0;
    for (int stage = 1; stage <= ALLDATA::STAGE_MAX; ++stage) {
        for (; next < shop.size() && coins >= static_cast<float>(shop[next].price); ++next) {
            coins -= static_cast<float>(shop[next].price);
            owned.push_back(shop[next]);
        }
        float average = 0;
        for (int kind : ALLDATA::STAGE_DATA.at(stage).Zombie_Index) average += ZOMBIE_Script::Health_On_Stage(max_hp.at(kind), stage, stage) / 10;
        float stage_health = average * static_cast<float>(GAMEPLAY_Script::Stage_Zombie_Total(stage));
        float damage = 0, best_rate = 0;
        for (const Gun& gun : owned) {
            damage += gun.damage_per_shot * static_cast<float>(gun.rounds);
            best_rate = std::max(best_rate, gun.damage_per_shot / gun.seconds_per_shot);
        }
        EXPECT_GE(damage, stage_health * Rounds_To_Spare) << "stage " << stage << " with " << owned.size() << " weapons";
        EXPECT_LE(average / best_rate, Seconds_Per_Zombie) << "stage " << stage << " with " << owned.size() << " weapons";
        coins += GAMEPLAY_Script::Stage_Clear_Coin(stage);
    }
}
