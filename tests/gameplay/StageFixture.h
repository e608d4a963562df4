/*
 * Lets a test drive a whole stage frame by frame and read back what it asked of advertisements,
 * analytics and scene loading. SetUp redirects the assets and the services, Build_Stage then
 * creates and wires the objects, and Play brings them into play, after which Kill_All and
 * Run_Seconds move the stage on. The service link and the test share one Service_Record: the test
 * sets the answers in it beforehand and reads the calls afterwards. TearDown puts the assets root
 * back.
 */
#pragma once
// A stage built by hand for each test: the real screens template under a canvas, a player, three
// spawn points and the gameplay controller, over a temporary assets folder that holds the game's
// assets plus small test zombies ("5_Zombie/<kind>"). Outside services are a recording stand-in.
#include <array>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/AppFixture.h"
#include "app/Link_Script.h"
#include "data/ALLDATA.h"
#include "data/USER_SAVE_DATA_Script.h"
#include "gameplay/GAMEPLAY_SERVICE_Link.h"
#include "gameplay/GAMEPLAY_Script.h"
#include "gameplay/GAMEPLAY_UI_Script.h"
#include "platform/resources/Resources.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Templates.h"
#include "platform/scene/World.h"
#include "platform/ui/Canvas.h"
#include "player/PLAYER_Script.h"
#include "weapons/WEAPON_Script.h"

/// What the stage asked of the outside world.
struct Service_Record {
    std::vector<std::string> Events;
    std::vector<std::string> Scenes;
    std::vector<AD_KIND> Shown_Ads;
    // The callback of the latest advertisement or accepted promotion. It is empty until one is
    // asked for, and the test calls it to report a result.
    AD_ReceiveDelegate Pending_Ad;
    std::string Country = "kr";
    bool Interstitial_Loaded = false;
    bool Reward_Loaded = false;
    bool Promotion_Takes_Slot = false;
    int Promotion_Asked = 0;
};

// The link is handed over to GAMEPLAY_SERVICE_Link, so the record is held by shared pointer to
// stay readable from the test.
class Recording_Link : public GAMEPLAY_SERVICE_Link {
public:
    explicit Recording_Link(std::shared_ptr<Service_Record> record) : Record(std::move(record)) {}
    // Any kind other than INTERSTITIAL is answered with the reward flag.
    bool AD_IsLoad_Check(AD_KIND kind) override {
        return kind == AD_KIND::INTERSTITIAL ? Record->Interstitial_Loaded : Record->Reward_Loaded;
    }
    void AD_Show(AD_KIND kind, AD_ReceiveDelegate receive) override {
        Record->Shown_Ads.push_back(kind);
        Record->Pending_Ad = std::move(receive);
    }
    // Counts the question even when it is refused. A refusal drops the callback and leaves the
    // slot to the stage's own interstitial; acceptance keeps it, and the stage waits until the
    // test calls it.
    bool Test_AD_Check(AD_ReceiveDelegate receive) override {
        ++Record->Promotion_Asked;
        if (!Record->Promotion_Takes_Slot) return false;
        Record->Pending_Ad = std::move(receive);
        return true;
    }
    void Firebase_LogEvent(const std::string& name) override { Record->Events.push_back(name); }
    std::string Get_Country() override { return Record->Country; }
    void Scene_Move(const std::string& name) override { Record->Scenes.push_back(name); }

private:
    std::shared_ptr<Service_Record> Record;
};

class StageFixture : public AppFixture {
protected:
    // The time one frame is taken to last wherever the tests turn seconds into frames and back.
    static constexpr float Frame_Time = 1.0f / 60;

    void SetUp() override {
        AppFixture::SetUp();
        // Read before the root is replaced, since TearDown needs it to put things back.
        real_assets = vq::resources::AssetsRoot();
        assets = folder / "assets";
        // A real folder, while the other entries are links: writing the test zombies through a
        // link would change the game's own assets.
        std::filesystem::create_directories(assets / "5_Zombie");
        for (const auto& entry : std::filesystem::directory_iterator(real_assets))
            if (entry.path().filename() != "5_Zombie") std::filesystem::create_directory_symlink(entry.path(), assets / entry.path().filename());
        for (int kind : {1, 2, 3}) Write_Test_Zombie(kind);
        vq::resources::SetAssetsRoot(assets.string());
        // Templates already read from the real root would otherwise be used in place of the test
        // ones.
        vq::Templates::ClearCache();

        services = std::make_shared<Service_Record>();
        GAMEPLAY_SERVICE_Link::Use(std::make_unique<Recording_Link>(services));
        DEFINE_Script::Define_DEVICE = DEFINE_DEVICE::DEVICE;
        Link_Script::i().Now_Stage_Index = 1;
        Frames(1);  // the hub starts its services and loads the saved data
        Stage_Record(1, {1, 2, 3, 1, 2, 3, 1, 2, 3, 1}, 1);
        // Set after the frame that loads the save, which would overwrite it, and then saved so
        // that a later load keeps the tutorial closed.
        USER_SAVE_DATA_Script::i().Tutorial_Check_1 = true;
        USER_SAVE_DATA_Script::i().Player_Data_Save();
    }

    void TearDown() override {
        GAMEPLAY_SERVICE_Link::Use(nullptr);
        AppFixture::TearDown();
        vq::resources::SetAssetsRoot(real_assets);
        vq::Templates::ClearCache();
    }

    // Kind 2, for example, becomes 5_Zombie/2.json with Index 2. The stream is a temporary, so the
    // file is closed and complete when the statement ends.
    void Write_Test_Zombie(int kind) {
        std::ofstream(assets / "5_Zombie" / (std::to_string(kind) + ".json"))
            << R"({"name": "Test_Zombie", "components": [{"type": "ZOMBIE_Script", "Index": )" << kind << "}]}";
    }

    // Replaces the stage's entry in a static table. The kinds should be 1 to 3, the ones SetUp
    // writes templates for.
    static void Stage_Record(int stage, std::array<int, 10> kinds, int map) {
        STAGE_DATA_CLASS record;
        record.Stage_Index = stage;
        record.Map_Index = map;
        record.Zombie_Index = kinds;
        ALLDATA::STAGE_DATA[stage] = record;
    }

    /// The stage's objects, made as a map scene would hold them; the controller's first frame
    /// has not run yet.
    GAMEPLAY_Script& Build_Stage(int stage, int spawn_points = 3) {
        // The controller works from this number, so it is set before any frame runs. To build
        // again in one test, clear the scene and empty the three vectors first, because the code
        // below only appends to them.
        Link_Script::i().Now_Stage_Index = stage;
        vq::World& world = vq::World::Main();
        vq::GameObject* canvas = world.CreateObject("Canvas");
        canvas->AddComponent<vq::Canvas>();
        ui = vq::Templates::Instantiate("1_GamePlay_Prefab/GamePlay_UI", &canvas->transform())->GetComponent<GAMEPLAY_UI_Script>();
        vq::GameObject* player_object = world.CreateObject("Player");
        for (int n = 0; n < 3; ++n) {
            vq::GameObject* weapon = world.CreateObject("Weapon_" + std::to_string(n), &player_object->transform());
            weapons.push_back(weapon->AddComponent<WEAPON_Script>());
            weapons.back()->Weapon_Index = 10000 + n;
            // The middle weapon, 10001, is the one not owned.
            weapons.back()->Weapon_Unlock_State = n == 1 ? -1 : 1;
            player_object_weapons.push_back(weapon);
        }
        player = player_object->AddComponent<PLAYER_Script>();
        player->Weapon_OJ = player_object_weapons;
        for (int n = 0; n < spawn_points; ++n) {
            vq::GameObject* point = world.CreateObject("Respawn_Point_" + std::to_string(n));
            point->transform().SetPosition({static_cast<float>(n) * 4, 0, 15});
            points.push_back(point);
        }
        vq::GameObject* controller_object = world.CreateObject("GamePlay");
        GAMEPLAY_Script* controller = controller_object->AddComponent<GAMEPLAY_Script>();
        controller->Respawn_Point_OJ = points;
        controller->Player_Script = player;
        controller->GamePlay_UI_Script = ui;
        // Screens and controller point at each other, and both links must be in place before the
        // first frame.
        ui->GamePlay_Script = controller;
        gameplay = controller;
        return *controller;
    }

    /// Runs frames until the stage is in play.
    void Play() {
        // The limit of 200 frames, over three seconds, makes a stage that never starts fail
        // instead of hanging.
        for (int n = 0; n < 200 && gameplay->GamePlay_State_Get() != GAME_STATE::GAME_PLAY; ++n) Frames(1);
        ASSERT_EQ(gameplay->GamePlay_State_Get(), GAME_STATE::GAME_PLAY);
    }

    void Run_Seconds(float seconds) {
        // The added half rounds to the nearest frame: 2.1 seconds is 126 frames, even if the
        // division comes out as 125.99.
        for (int n = 0; n < static_cast<int>(seconds / Frame_Time + 0.5f); ++n) Frames(1);
    }

    void Kill_All() {
        // Reports deaths without needing any zombie on the field. No frame runs here, so the stage
        // is left waiting in its clear state for the next one.
        while (gameplay->Zombie_Remain_Count > 0 && gameplay->GamePlay_State_Get() != GAME_STATE::GAME_CLEAR_INIT)
            gameplay->Zombie_Die_Init(WEAPON_TYPE::RIFLE);
    }

    std::filesystem::path real_assets;
    std::filesystem::path assets;
    std::shared_ptr<Service_Record> services;
    // These objects belong to the world: the pointers are null before Build_Stage and must not be
    // used once the scene is cleared.
    GAMEPLAY_Script* gameplay = nullptr;
    GAMEPLAY_UI_Script* ui = nullptr;
    PLAYER_Script* player = nullptr;
    std::vector<WEAPON_Script*> weapons;
    std::vector<vq::GameObject*> player_object_weapons;
    std::vector<vq::GameObject*> points;
};
