// The game's own sounds, captured as they would leave the speakers while a scripted scene
// plays: zombies heard where they stand, and a full fight that never clips.
#include <gtest/gtest.h>

#include <vector>

#include "app/AppFixture.h"
#include "app/SoundManager.h"
#include "platform/components/AudioSourceComponent.h"
#include "platform/components/AudioSystem.h"
#include "platform/components/CameraComponent.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Templates.h"
#include "platform/scene/Transform.h"
#include "support/SoundMeasure.h"

namespace {

// Sound numbers, assets/sounds/INDEX.md.
constexpr int Walker_Groan = 39, Brute_Groan = 42, Roar = 45, Claw = 46, Body_Hit = 49, Head_Shot = 51, Death = 52;
constexpr int Step = 62, Stomp = 68;
constexpr int Machine_Gun = 20, Sub_Machine_Gun = 16, Rifle = 17, Street_Ambience = 72, Play_Bed = 77;

// Swaps the audio set up by AppFixture for a capturing one, so a test can measure the mixed
// samples. The camera is never moved here, so zombie positions count from where it was created.
class SoundMix : public AppFixture {
protected:
    // The base set-up has to come first, because the audio it leaves running is then shut down and
    // started again in capture mode. The silence check stops a test that would have nothing to
    // measure.
    void SetUp() override {
        AppFixture::SetUp();
        vq::Audio::Shutdown();
        vq::Audio::InitCapture("");
        ASSERT_FALSE(vq::Audio::IsSilent());
        vq::GameObject* eye = vq::World::Main().CreateObject("Main Camera");
        eye->SetTag("MainCamera");
        eye->AddComponent<vq::CameraComponent>();
    }
    // Audio is started again last, so the next test in the process does not inherit the capture.
    void TearDown() override {
        AppFixture::TearDown();
        vq::Audio::Shutdown();
        vq::Audio::Init(true);
    }

    static vq::AudioSourceComponent* Zombie(vq::Vec3 where) {
        vq::GameObject* zombie = vq::World::Main().CreateObject("Zombie");
        zombie->transform().SetPosition(where);
        return zombie->AddComponent<vq::AudioSourceComponent>();
    }
    static void Play(vq::AudioSourceComponent* source, int number) { SoundManager::i().Sound_One_Play(source, number); }

    // Game frames with sound's own step after each, as the program runs them.
    static void Run(float seconds) {
        // A length of 1/60 runs exactly one frame: t is 0 on the first pass and equals the limit
        // on the second.
        for (float t = 0; t < seconds; t += 1.0f / 60) {
            Frames(1);
            vq::AudioSystem::Instance().AfterLateUpdate(1.0f / 60);
        }
    }
    static std::vector<std::int16_t> Heard(float seconds) {
        Run(seconds);
        return vq::Audio::TakeCaptured();
    }
};

TEST_F(SoundMix, AZombieIsHeardOnItsSideAndFainterFarAway) {
    Play(Zombie({-4, 0, 0}), Walker_Groan);
    const vq::test::ChannelLevels left = vq::test::Levels(Heard(2.0f));
    // A gap of 6 dB is about double the amplitude.
    EXPECT_GT(left.leftDb - left.rightDb, 6.0) << "a zombie to the left is louder in the left ear";
    Play(Zombie({5, 0, 1}), Brute_Groan);
    const vq::test::ChannelLevels right = vq::test::Levels(Heard(2.5f));
    EXPECT_GT(right.rightDb - right.leftDb, 6.0);

    // Both zombies stand at x = 0, so distance alone separates the two readings. 12 dB is about
    // four times the amplitude.
    Play(Zombie({0, 0, 2}), Walker_Groan);
    const double near = vq::test::MixDb(Heard(2.0f));
    Play(Zombie({0, 0, 20}), Walker_Groan);
    const double far = vq::test::MixDb(Heard(2.0f));
    EXPECT_GE(near - far, 12.0) << "20 m against 2 m";
}

TEST_F(SoundMix, AFightOfTenZombiesThreeGunsAndAGrenadeNeverReachesFullScale) {
    vq::GameObject* map = vq::World::Main().CreateObject("Map_Sound");
    // The street ambience and the play bed each get a source of their own.
    SoundManager::i().Map_Sound_Play(map->AddComponent<vq::AudioSourceComponent>(), Street_Ambience,
                                     Zombie({})->gameObject().AddComponent<vq::AudioSourceComponent>(), Play_Bed);
    std::vector<vq::AudioSourceComponent*> zombies;
    for (int i = 0; i < 10; ++i) {
        // The zombies form a spiral: number 0 stands 2.5 m straight ahead, number 9 is 16 m away
        // at 5.4 radians.
        const float angle = 0.6f * static_cast<float>(i);
        const float distance = 2.5f + 1.5f * static_cast<float>(i);
        zombies.push_back(Zombie({distance * std::sin(angle), 0, distance * std::cos(angle)}));
    }
    vq::AudioSourceComponent* guns = SoundManager::i().Audio_Source_Effect;
    std::vector<std::int16_t> fight;
    // Each gun fires for 120 frames, two seconds, so twelve seconds give each of the three two
    // turns.
    const int guns_in_turn[3] = {Machine_Gun, Sub_Machine_Gun, Rifle};
    for (int frame = 0; frame < 60 * 12; ++frame) {
        if (frame % 6 == 0) Play(guns, guns_in_turn[(frame / 120) % 3]);  // ten rounds a second
        for (std::size_t z = 0; z < zombies.size(); ++z) {
            // The 13 frame offset keeps the zombies out of step. Zombie 3 starts at phase 39 and
            // first groans on frame 1.
            const int phase = frame + static_cast<int>(z) * 13;
            if (phase % 40 == 0) Play(zombies[z], z % 3 == 0 ? Brute_Groan : Walker_Groan);  // every move cycle
            if (phase % 30 == 0) Play(zombies[z], z % 3 == 0 ? Stomp : Step);
            if (z < 4 && phase % 90 == 0) Play(zombies[z], Roar);
            if (z < 4 && phase % 90 == 27) Play(zombies[z], Claw);
            // Hits land on frames 3, 9, 15 and so on, one in four to the head, and the target
            // changes every half second.
            if (frame % 6 == 3 && static_cast<int>(z) == (frame / 30) % 10) Play(zombies[z], frame % 24 == 3 ? Head_Shot : Body_Hit);
        }
        if (frame == 60 * 5) {
            vq::GameObject* blast = vq::Templates::Instantiate("3_Player_Prefab/Grenade_Explosion");
            ASSERT_NE(blast, nullptr);
            blast->transform().SetPosition({1.5f, 0, 3});
        }
        if (frame == 60 * 8) Play(zombies[1], Death);
        Run(1.0f / 60);
        std::vector<std::int16_t> part = vq::Audio::TakeCaptured();
        fight.insert(fight.end(), part.begin(), part.end());
    }
    // A peak above 8192, a quarter of full scale, is required first, since silence would also pass
    // the clipping check.
    EXPECT_GT(vq::test::PeakOf(fight), 32768 / 4) << "the fight is loud";
    EXPECT_EQ(vq::test::FullScaleSamples(fight), 0u) << "peak " << vq::test::PeakOf(fight);
}

}  // namespace
