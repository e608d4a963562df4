#pragma once
// The figures of the result panel: kills, head shots, time in play and accuracy of the stage
// just cleared, written from the stage's record each time the panel appears.
//   {"type": "STAGE_RESULT_FIGURES_Script", "Kill_Text": ..., "HeadShot_Text": ..., "Time_Text": ..., "Accuracy_Text": ...}
#include <string>

#include "platform/scene/Component.h"

namespace vq {
class UiText;
}
struct STAGE_RECORD;

class STAGE_RESULT_FIGURES_Script : public vq::Component {
public:
    void Load(const vq::Json& fields, const vq::LoadContext& context) override;
    void OnEnable() override;

    void Figures_View(const STAGE_RECORD& Record, int HeadShot_Count);
    /// "m:ss", minutes as many as needed.
    static std::string Time_Text_Of(float Seconds);
    /// "63%", or "-" when no shot was fired.
    static std::string Accuracy_Text_Of(int Percent);

    vq::UiText* Kill_Text = nullptr;
    vq::UiText* HeadShot_Text = nullptr;
    vq::UiText* Time_Text = nullptr;
    vq::UiText* Accuracy_Text = nullptr;
};
