#pragma once
// The game frame with a scripted advertising network in place of the real one, an online
// machine, and the main-thread queue drained at the start of every frame as the game does.
#include <thread>

#include "app/AppFixture.h"
#include "platform/outside/AdNetwork.h"
#include "platform/outside/MainThreadQueue.h"
#include "platform/outside/ScriptedAdNetwork.h"

class AdsFixture : public AppFixture {
protected:
    static void SetUpTestSuite() {
        AppFixture::SetUpTestSuite();
        static bool draining = false;
        if (!draining) {
            vq::Engine::Main().AddFrameListener([](long) { vq::MainThreadQueue::Shared().Drain(); });
            draining = true;
        }
    }

    void SetUp() override {
        AppFixture::SetUp();
        vq::settings::Set("net.assume_online", "true");
        vq::settings::Set("ads.interstitial_unit", "own-interstitial");
        vq::settings::Set("ads.rewarded_unit", "own-rewarded");
        vq::settings::Set("ads.test_interstitial_unit", "test-interstitial");
        vq::settings::Set("ads.test_rewarded_unit", "test-rewarded");
        auto scripted = std::make_unique<vq::ScriptedAdNetwork>();
        network = scripted.get();
        vq::AdNetwork::Install(std::move(scripted));
    }

    void TearDown() override {
        if (network) network->WaitIdle();
        AppFixture::TearDown();
        vq::MainThreadQueue::Shared().Drain();
        vq::AdNetwork::Install(nullptr);
    }

    /// Lets every event the network has raised reach the game: the client's thread finishes,
    /// then one frame drains the queue.
    void Deliver(float dt = 1.0f / 60) {
        network->WaitIdle();
        Frames(1, dt);
    }

    static void Set_Online(bool online) { vq::settings::Set("net.offline", online ? "false" : "true"); }

    /// Null once a test has put another network in its place.
    vq::ScriptedAdNetwork* network = nullptr;
};
