/*
 * Turns the stage's record into four label texts whenever the component is enabled. The figures
 * are read once at that moment and not refreshed afterwards, so the record has to be final before
 * the panel is shown.
 */
#include "gameplay/STAGE_RESULT_FIGURES_Script.h"

#include "gameplay/GAMEPLAY_Script.h"
#include "gameplay/STAGE_RECORD.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/LoadContext.h"
#include "platform/ui/UiText.h"

VQ_REGISTER_COMPONENT(STAGE_RESULT_FIGURES_Script);

namespace {

void Write(vq::UiText* label, std::string text) {
    // A label that was not authored is skipped and the others are still written.
    if (label) label->SetText(std::move(text));
}

}  // namespace

void STAGE_RESULT_FIGURES_Script::Load(const vq::Json& fields, const vq::LoadContext& context) {
    Kill_Text = context.Component<vq::UiText>(fields, "Kill_Text");
    HeadShot_Text = context.Component<vq::UiText>(fields, "HeadShot_Text");
    Time_Text = context.Component<vq::UiText>(fields, "Time_Text");
    Accuracy_Text = context.Component<vq::UiText>(fields, "Accuracy_Text");
}

void STAGE_RESULT_FIGURES_Script::OnEnable() {
    // With no stage being played the labels keep their earlier text.
    if (const GAMEPLAY_Script* stage = GAMEPLAY_Script::Current()) Figures_View(stage->Play_Record, stage->Mission_HeadShot_Kill_Count);
}

void STAGE_RESULT_FIGURES_Script::Figures_View(const STAGE_RECORD& Record, int HeadShot_Count) {
    Write(Kill_Text, std::to_string(Record.Kill_Count));
    Write(HeadShot_Text, std::to_string(HeadShot_Count));
    Write(Time_Text, Time_Text_Of(Record.Play_Seconds));
    Write(Accuracy_Text, Accuracy_Text_Of(Record.Accuracy_Percent()));
}

std::string STAGE_RESULT_FIGURES_Script::Time_Text_Of(float Seconds) {
    // Fractions are dropped and negative times count as 0: 125.9 becomes 125, which is 2 minutes
    // and 5 seconds, written "2:05" with the added zero.
    const int whole = Seconds > 0 ? static_cast<int>(Seconds) : 0;
    const int seconds = whole % 60;
    return std::to_string(whole / 60) + (seconds < 10 ? ":0" : ":") + std::to_string(seconds);
}

std::string STAGE_RESULT_FIGURES_Script::Accuracy_Text_Of(int Percent) {
    // Any negative value stands for no shots fired, as Accuracy_Percent reports with -1.
    return Percent < 0 ? std::string("-") : std::to_string(Percent) + "%";
}
