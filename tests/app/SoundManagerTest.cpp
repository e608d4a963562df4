/*
 * Checks the one sound manager, which holds the clip list, an effect source and a loop source.
 * Sounds are asked for by their number in the list together with the source to play on. Music
 * volume and effect volume are kept apart, and which one applies depends on the kind of playback.
 * The last test goes through messages to an object that carries its own source.
 */
#include <gtest/gtest.h>

#include "app/AppFixture.h"
#include "app/SoundManager.h"
#include "platform/components/AudioSourceComponent.h"
#include "platform/scene/GameObject.h"

namespace {

class Sound : public AppFixture {
protected:
    static SoundManager& Manager() { return SoundManager::i(); }
    static constexpr int Menu_Music = 44;
    static constexpr int Click = 1;
};

TEST_F(Sound, TheTemplateGivesTheListAndBothSources) {
    SoundManager& sound = Manager();
    ASSERT_NE(sound.Audio_Source_Effect, nullptr);
    ASSERT_NE(sound.Audio_Source_Loop, nullptr);
    ASSERT_GT(sound.Audio_Clip.size(), static_cast<std::size_t>(Menu_Music));
    EXPECT_NE(sound.Audio_Clip[Menu_Music], nullptr);
    EXPECT_EQ(&SoundManager::i(), &sound) << "one manager";
    EXPECT_TRUE(sound.gameObject().survivesSceneLoad());
}

// Number 0 means no change, not silence: the music keeps its clip, its loop flag and its playback.
TEST_F(Sound, SoundZeroLeavesTheSourceAlone) {
    SoundManager& sound = Manager();
    vq::AudioSourceComponent* music = sound.Audio_Source_Loop;
    sound.Sound_Loop_Play(music, Menu_Music);
    auto clip = music->source().Clip();
    sound.Sound_One_Play(music, 0);
    sound.Sound_Loop_Play(music, 0);
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_TRUE(music->Loop());
    EXPECT_EQ(music->source().Clip(), clip);

    sound.Sound_One_Play(sound.Audio_Source_Effect, 0);
    EXPECT_FALSE(sound.Audio_Source_Effect->IsPlaying());
}

TEST_F(Sound, AOneShotOnALoopingSourceEndsTheLoopAfterItsPass) {
    SoundManager& sound = Manager();
    vq::AudioSourceComponent* music = sound.Audio_Source_Loop;
    sound.Sound_BGM_Volume_Init(0.4f);
    sound.Sound_EFF_Volume_Init(0.8f);
    sound.Sound_Loop_Play(music, Menu_Music);
    EXPECT_TRUE(music->Loop());
    EXPECT_FLOAT_EQ(music->Volume(), 0.4f);
    // The source belongs to the loop, but the kind of playback decides: it takes the effect
    // volume, 0.8 in place of 0.4, and loses its loop flag while still playing.
    sound.Sound_One_Play(music, Click);
    EXPECT_FALSE(music->Loop());
    EXPECT_FLOAT_EQ(music->Volume(), 0.8f) << "one-shots take the effect volume";
    EXPECT_TRUE(music->IsPlaying());
}

TEST_F(Sound, VolumesApplyAtOnceToTheirSources) {
    SoundManager& sound = Manager();
    sound.Sound_Loop_Play(sound.Audio_Source_Loop, Menu_Music);
    sound.Sound_BGM_Volume_Init(0.25f);
    EXPECT_FLOAT_EQ(sound.Audio_Source_Loop->Volume(), 0.25f);
    sound.Sound_EFF_Volume_Init(0.5f);
    EXPECT_FLOAT_EQ(sound.Audio_Source_Effect->Volume(), 0.5f);
    // The effect volume has just changed to 0.5, and the playing music must keep its own 0.25.
    EXPECT_FLOAT_EQ(sound.Audio_Source_Loop->Volume(), 0.25f);
    sound.Sound_Stop_Play(sound.Audio_Source_Loop);
    EXPECT_FALSE(sound.Audio_Source_Loop->IsPlaying());
}

TEST_F(Sound, NumbersOffTheListAndMissingSourcesAreIgnored) {
    SoundManager& sound = Manager();
    // A number past the end, a negative one and a null source must each return without playing;
    // the first is also logged once with its number.
    sound.Sound_One_Play(sound.Audio_Source_Effect, 9999);
    sound.Sound_Loop_Play(sound.Audio_Source_Loop, -3);
    sound.Sound_One_Play(nullptr, Click);
    EXPECT_FALSE(sound.Audio_Source_Effect->IsPlaying());
    EXPECT_FALSE(sound.Audio_Source_Loop->IsPlaying());
    EXPECT_EQ(Log_Count("no sound number 9999"), 1);
}

TEST_F(Sound, SoundEventsPlayOnTheirOwnObjectsSource) {
    vq::GameObject* zombie = vq::World::Main().CreateObject("Zombie");
    vq::AudioSourceComponent* voice = zombie->AddComponent<vq::AudioSourceComponent>();
    zombie->AddComponent<Sound_Event>();
    // The message carries the sound number as JSON. The sound must come from the zombie's own
    // source, so the manager's shared effect source stays silent.
    zombie->SendMessage("Sound_One_Play", vq::Json(30));
    EXPECT_TRUE(voice->IsPlaying());
    EXPECT_FALSE(Manager().Audio_Source_Effect->IsPlaying());
    zombie->SendMessage("Sound_Loop_Play", vq::Json(Menu_Music));
    EXPECT_TRUE(voice->Loop());
}

}  // namespace
