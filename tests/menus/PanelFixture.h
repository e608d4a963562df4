#pragma once
// A game frame at 1280 x 720 with the services up, where each panel or dialog under test is
// placed on a canvas of its own and left to open.
#include "app/AppFixture.h"
#include "app/Link_Script.h"
#include "platform/core/Screen.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Templates.h"
#include "platform/scene/World.h"
#include "platform/ui/Canvas.h"

class PanelFixture : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        vq::Screen::Set(1280, 720, 96);
        Link_Script::i();
        Frames(1);
    }

    /// The template at `path` on a canvas of its own, once its opening animation has ended;
    /// null when it cannot be made.
    static vq::GameObject* Open(const char* path) {
        vq::GameObject* canvas = vq::World::Main().CreateObject("Canvas");
        canvas->AddComponent<vq::Canvas>();
        vq::GameObject* panel = vq::Templates::Instantiate(path, &canvas->transform());
        if (panel) Frames(60);
        return panel;
    }
    /// Takes an opened panel away with its canvas.
    static void Close(vq::GameObject& panel) {
        vq::World::Main().Destroy(&panel.transform().parent()->gameObject());
        Frames(1);
    }
};
