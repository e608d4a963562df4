#pragma once
// A fresh game frame with scripted analytics and push clients, online, on a device, and a canvas
// for dialogs. Work the clients hand to the main thread runs when the test drains the queue.
#include <memory>
#include <string>

#include "app/AppFixture.h"
#include "app/Link_Script.h"
#include "data/SAVE_Script.h"
#include "platform/outside/MainThreadQueue.h"
#include "platform/outside/ScriptedAnalyticsClient.h"
#include "platform/outside/ScriptedPushClient.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "services/analytics/FIREBASE_SDK_Script.h"

class AnalyticsFixture : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        vq::settings::Set("net.assume_online", "true");
        auto analyticsClient = std::make_unique<vq::ScriptedAnalyticsClient>();
        auto pushClient = std::make_unique<vq::ScriptedPushClient>();
        analytics = analyticsClient.get();
        push = pushClient.get();
        vq::AnalyticsClient::Install(std::move(analyticsClient));
        vq::PushClient::Install(std::move(pushClient));
        vq::MainThreadQueue::Shared().Drain();
        vq::GameObject* canvas = vq::World::Main().CreateObject("Canvas");
        canvas->AddComponent<vq::Canvas>();
    }

    void TearDown() override {
        Settle();
        AppFixture::TearDown();
        vq::PushClient::Install(nullptr);
        vq::AnalyticsClient::Install(nullptr);
        vq::MainThreadQueue::Shared().Drain();
    }

    /// The hub starts its services as at boot, with a store that refuses connections.
    void Boot_Hub() {
        vq::settings::Set("store.web_host", "127.0.0.1:1");
        Link_Script::i();
        Frames(1);
    }

    /// Starts the wrapper and lets the readiness answer reach the main thread.
    void Start_Analytics(vq::AnalyticsReadiness answer = vq::AnalyticsReadiness::Available) {
        analytics->SetReadiness(answer);
        FIREBASE_SDK_Script::i().Firebase_Init(false);
        Settle();
    }

    /// Everything the clients raised so far has run on the main thread.
    void Settle() {
        analytics->WaitIdle();
        push->WaitIdle();
        vq::MainThreadQueue::Shared().Drain();
    }

    vq::ScriptedAnalyticsClient* analytics = nullptr;
    vq::ScriptedPushClient* push = nullptr;
};
