#pragma once
// The boot scene's controller: brings the hub up, shows the title, and loads the main menu
// behind a percentage gauge that eases toward the real progress and lets the menu appear only
// once it has shown 100.
#include <memory>
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Routine.h"

namespace vq {
class SceneLoad;
class UiImage;
class UiText;
}  // namespace vq

enum class FIRST_STATE : int { IDLE = 0, SCENE_MOVE_INIT = 1, SCENE_MOVE = 2 };

class FIRST_Script : public vq::Component {
public:
    static constexpr const char* Main_Menu_Scene = "1_MainMenu_Scene";

    void Load(const vq::Json& fields, const vq::LoadContext& context) override;
    void Awake() override;
    void Start() override;
    void Update() override;

    void Scene_Move_Start(const std::string& Scene_Name);
    /// "37%": the whole percent of `value` (0 to 1), never a fraction.
    static std::string Gauge_Text(float value);
    /// One step of the gauge: where it moves this frame toward the engine's progress.
    static float Gauge_Step(float Loading_Value, float progress, float Progress_Time);

    vq::GameObject* Title_UI_Panel_OJ = nullptr;
    vq::UiText* Loading_Gauge_Text = nullptr;
    vq::UiImage* Loading_Gauge_Img = nullptr;
    float Loading_Value = 0;
    FIRST_STATE First_State = FIRST_STATE::IDLE;

private:
    vq::Routine Scene_Load_Routine(std::string Scene_Name);
    void Gauge_View();

    std::shared_ptr<vq::SceneLoad> Async_Load;
    float Progress_Time = 0;
};
