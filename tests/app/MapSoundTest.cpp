// A map's own sound: its ambience and music bed loop from the moment it opens and follow the
// two volumes; its ground and walls choose the steps and impacts heard on it.
#include <gtest/gtest.h>

#include "app/AppFixture.h"
#include "app/SoundManager.h"
#include "app/SoundManager_Impact.h"
#include "app/SoundManager_Map.h"
#include "app/SoundManager_Steps.h"
#include "platform/audio/AudioClip.h"
#include "platform/components/AudioSourceComponent.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"

namespace {

class MapSound : public AppFixture {
protected:
    // Runs two frames between the load and the search so the scene's objects exist and have
    // started. The result is null if the scene has no such script, so callers assert on it.
    static MAP_SOUND_Script* Open_Map(int map) {
        vq::SceneManager::LoadScene("Map_Scene_" + std::to_string(map));
        Frames(2);
        return vq::World::Main().FindObjectOfType<MAP_SOUND_Script>();
    }
    // Gives the clip only while the source is both playing and set to loop, otherwise null. One
    // comparison thus checks the sound number, the playback and the loop flag.
    static const vq::AudioClip* Looping(vq::AudioSourceComponent* source) {
        return source && source->IsPlaying() && source->Loop() ? source->source().Clip().get() : nullptr;
    }
};

TEST_F(MapSound, EveryMapLoopsItsOwnAmbienceAndTheBedAndNamesItsSurfaces) {
    // Ambience numbers run alongside the map numbers, 72 for map 1 up to 76 for map 5, while clip
    // 77 is the bed shared by all five. Surfaces are read through static calls, so they must
    // change with the map that is open.
    struct Case {
        int map, ambience;
        const char *ground, *wall;
    } cases[] = {{1, 72, "asphalt", "concrete"}, {2, 73, "concrete", "metal"}, {3, 74, "dirt", "concrete"},
                 {4, 75, "tile", "metal"}, {5, 76, "concrete", "metal"}};
    SoundManager& sound = SoundManager::i();
    for (const Case& c : cases) {
        SCOPED_TRACE("Map_Scene_" + std::to_string(c.map));
        MAP_SOUND_Script* map = Open_Map(c.map);
        ASSERT_NE(map, nullptr);
        EXPECT_EQ(Looping(map->Ambience_Source), sound.Audio_Clip[static_cast<std::size_t>(c.ambience)].get());
        EXPECT_EQ(Looping(map->Bed_Source), sound.Audio_Clip[77].get());
        EXPECT_EQ(MAP_SOUND_Script::Ground().Name, c.ground);
        EXPECT_EQ(MAP_SOUND_Script::Wall().Name, c.wall);
    }
}

TEST_F(MapSound, TheBedFollowsTheMusicVolumeAndTheAmbienceTheEffectVolume) {
    MAP_SOUND_Script* map = Open_Map(2);
    ASSERT_NE(map, nullptr);
    SoundManager& sound = SoundManager::i();
    EXPECT_FLOAT_EQ(map->Ambience_Source->Volume(), sound.Sound_EFF_Volume) << "as the saved options open it";
    // The bed plays at a fixed share of the music volume, so both the saved value and later
    // changes are multiplied by Bed_Share.
    EXPECT_FLOAT_EQ(map->Bed_Source->Volume(), sound.Sound_BGM_Volume * SoundManager::Bed_Share);
    sound.Sound_EFF_Volume_Init(0.6f);
    sound.Sound_BGM_Volume_Init(0.8f);
    EXPECT_FLOAT_EQ(map->Ambience_Source->Volume(), 0.6f);
    EXPECT_FLOAT_EQ(map->Bed_Source->Volume(), 0.8f * SoundManager::Bed_Share);
    sound.Sound_BGM_Volume_Init(0.0f);
    EXPECT_FLOAT_EQ(map->Bed_Source->Volume(), 0.0f) << "the music volume turns the bed off";
    EXPECT_FLOAT_EQ(map->Ambience_Source->Volume(), 0.6f);
    sound.Sound_EFF_Volume_Init(0.3f);
    EXPECT_FLOAT_EQ(map->Ambience_Source->Volume(), 0.3f);
    vq::SceneManager::LoadScene("1_MainMenu_Scene");
    Frames(2);
    // The manager outlives the map, so changing a volume now must not touch the destroyed sources.
    sound.Sound_BGM_Volume_Init(1.0f);  // the map's sources are gone with it
    EXPECT_EQ(MAP_SOUND_Script::Ground().Name, "concrete") << "no map, no surface of its own";
}

TEST_F(MapSound, StepsComeEveryStrideInTheGaitsSoundAndBulletsHitTheWalls) {
    ASSERT_NE(Open_Map(3), nullptr);
    struct Case {
        const char* gait;
        // A walk takes its sound from the ground, dirt on map 3, while drag and stomp have their
        // own numbers whatever the surface.
        int sound;
    } cases[] = {{"walk", Surface_Sound_Of("dirt").Step_Sound}, {"drag", 67}, {"stomp", 68}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gait);
        vq::GameObject* walker = vq::World::Main().CreateObject("Walker");
        auto* source = walker->AddComponent<vq::AudioSourceComponent>();
        auto* steps = walker->AddComponent<STEP_SOUND_Script>();
        steps->Gait = std::string(c.gait) == "drag" ? STEP_SOUND_Script::GAIT::DRAG
                      : std::string(c.gait) == "stomp" ? STEP_SOUND_Script::GAIT::STOMP
                                                       : STEP_SOUND_Script::GAIT::WALK;
        steps->Stride = 1.0f;
        // Lets the script start at the origin, with its gait and stride already set, before the
        // walker moves.
        Frames(1);
        EXPECT_EQ(steps->Step_Sound(), c.sound);
        walker->transform().SetPosition({0.5f, 0, 0});
        Frames(1);
        EXPECT_FALSE(source->IsPlaying()) << "half a stride is no step";
        // Distance adds up over frames: 0.5 along x and then 0.6 along z make 1.1, past the stride
        // of 1. The straight line from the start would be only about 0.78.
        walker->transform().SetPosition({0.5f, 3.0f, 0.6f});
        Frames(1);
        EXPECT_TRUE(source->IsPlaying()) << "a stride along the ground (height does not count) is one";
        // Stopped by hand so that the next check tells of the jump alone and not of this step
        // still sounding.
        source->Stop();
        walker->transform().SetPosition({40, 0, 40});
        Frames(1);
        EXPECT_FALSE(source->IsPlaying()) << "a jump to another place is no step";
    }
    vq::GameObject* mark = vq::World::Main().CreateObject("Bullet_Mark");
    auto* ricochet = mark->AddComponent<vq::AudioSourceComponent>();
    mark->AddComponent<IMPACT_SOUND_Script>();
    Frames(1);
    EXPECT_TRUE(ricochet->IsPlaying());
    EXPECT_EQ(Surface_Sound_Of("metal").Impact_Sound, 69);
    // Must come before "marble" is asked for, since that request logs the message itself and then
    // falls back to concrete.
    EXPECT_EQ(Log_Count("no surface"), 0);
    EXPECT_EQ(Surface_Sound_Of("marble").Name, "concrete");
    EXPECT_EQ(Log_Count("no surface marble"), 1);
}

}  // namespace
