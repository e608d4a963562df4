/*
 * Decides whether the slot goes to a promotion panel and which app that panel shows. Outside debug
 * mode, Test_AD_Check first retires installed apps, then applies the refusals, draws an entry and
 * compares its saved count with the maximum, before Show_Panel builds the panel. When it returns
 * false the delegate has not been called, so the caller must still fill the slot. Counts are saved
 * under the package name and outlive the run.
 */
#include "services/ads/TEST_AD_Script.h"

#include "app/DEFINE_Script.h"
#include "app/Link_Script.h"
#include "app/SYSTEM_LANGUAGE.h"
#include "data/SAVE_Script.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Settings.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SingleComponent.h"
#include "platform/scene/World.h"
#include "services/ads/APP_INSTALL_CHECK_Script.h"
#include "services/ads/TEST_AD_UI_Script.h"
#include "services/platform/VKL_PLUGIN_Script.h"

namespace {

std::string Count_Key(const std::string& package) { return package + "_Count"; }

}  // namespace

TEST_AD_Script& TEST_AD_Script::i() {
    TEST_AD_Script& service = vq::SingleComponent<TEST_AD_Script>("TEST_AD_Script");
    s_Instance = &service;
    return service;
}

void TEST_AD_Script::Awake() {
    // Entry 1 is this game itself, under the package the store knows it by.
    for (int n = 0; n < PROMOTION_ENTRY_COUNT; ++n)
        App_Package_Name[n] = n == 1 ? vq::settings::Get("store.package_id")
                                     : vq::settings::Get("promotion.package_" + std::to_string(n));
}

const std::vector<int>& TEST_AD_Script::AD_Kind_Of(APP_NAME App) const {
    switch (App) {
        case APP_NAME::RUST_HOLLOW: return AD_Kind_RUST_HOLLOW;
        case APP_NAME::ASH_WARDEN: return AD_Kind_ASH_WARDEN;
        case APP_NAME::IRON_LANTERN: return AD_Kind_IRON_LANTERN;
        case APP_NAME::VANTORQUILL: return AD_Kind_VANTORQUILL;
        case APP_NAME::MOSS_SENTRY: return AD_Kind_MOSS_SENTRY;
        case APP_NAME::CLAY_TEMPEST: return AD_Kind_CLAY_TEMPEST;
    }
    // Reached only for a value outside the enumeration; the list returned must not be empty, since
    // Test_AD_Check draws from it.
    return AD_Kind_VANTORQUILL;
}

int TEST_AD_Script::View_Count(int _AD_View_Index) const {
    // An index out of range throws here through at(), a negative one too since the cast makes it
    // huge; View_Count_Max_Save ignores such an index instead.
    return SAVE_Script::LoadData_Get_Int(Count_Key(App_Package_Name.at(static_cast<std::size_t>(_AD_View_Index))));
}

void TEST_AD_Script::View_Count_Max_Save(int _AD_View_Index) {
    if (_AD_View_Index < 0 || _AD_View_Index >= PROMOTION_ENTRY_COUNT) return;
    // Retiring needs no flag of its own: the comparison with AD_View_Count_MAX in Test_AD_Check
    // then refuses the entry.
    SAVE_Script::SaveData(Count_Key(App_Package_Name[static_cast<std::size_t>(_AD_View_Index)]), AD_View_Count_MAX);
    SAVE_Script::SaveData_Record();
}

bool TEST_AD_Script::Promotion_Refused() const {
    if (DEFINE_Script::Define_OS == DEFINE_OS::IOS) return true;
    // 41 chances in 100 that the slot stays with the advertising service.
    if (vq::Random::Shared().Range(0, 100) <= 40) return true;
    if (System_Language() == SYSTEM_LANGUAGE::KOREAN) return true;
    // The plugin is asked last, only when the system, the draw and the language have not already
    // refused.
    return VKL_PLUGIN_Script::i().Get_Country() == "kr";
}

bool TEST_AD_Script::Test_AD_Check(AD_ReceiveDelegate _AD_ReceiveDelegate) {
    const std::vector<int>& entries = AD_Kind_Of(App_Name);
    // The draw picks a position in the list, not an entry: with {0, 1, 3}, position 2 gives entry
    // 3. The upper bound is exclusive, so size() itself is not drawn.
    auto choose = [&] { AD_View_Index = entries[static_cast<std::size_t>(vq::Random::Shared().Range(0, static_cast<int>(entries.size())))]; };
    // Debug mode passes over the install check, the refusals and the count, and leaves the saved
    // count unchanged.
    if (Debug_Check) {
        choose();
        vq::log::Info("AD_View_Index = " + std::to_string(AD_View_Index));
        return Show_Panel(std::move(_AD_ReceiveDelegate));
    }
    if (!App_Install_Init) {
        App_Install_Init = true;
        // The enumeration value doubles as the index into Referrer_Name: VANTORQUILL is 3 and
        // gives "vantorquill".
        if (static_cast<int>(App_Name) < APP_NAME_COUNT) Referrer_Name_Index = static_cast<int>(App_Name);
        for (int n = 0; n < PROMOTION_ENTRY_COUNT; ++n)
            if (APP_INSTALL_CHECK_Script::App_Install_Check(App_Package_Name[static_cast<std::size_t>(n)])) View_Count_Max_Save(n);
    }
    if (Promotion_Refused()) return false;
    choose();
    const std::string key = Count_Key(App_Package_Name[static_cast<std::size_t>(AD_View_Index)]);
    const int shown = SAVE_Script::LoadData_Get_Int(key);
    // There is no second draw: a used-up entry gives the slot back even if another one has
    // showings left. A count of 29 still passes and is saved as 30; the next draw of that entry is
    // refused.
    if (shown >= AD_View_Count_MAX) return false;
    SAVE_Script::SaveData(key, shown + 1);
    SAVE_Script::SaveData_Record();
    return Show_Panel(std::move(_AD_ReceiveDelegate));
}

bool TEST_AD_Script::Show_Panel(AD_ReceiveDelegate _AD_ReceiveDelegate) {
    vq::GameObject* panel = Link_Script::i().Template_Load(Template_Folder, Template_Name);
    if (!panel) {
        vq::log::Warning("TEST_AD_Script: no promotion panel " + Template_Folder + Template_Name);
        return false;
    }
    auto* script = panel->GetComponent<TEST_AD_UI_Script>();
    if (!script) {
        vq::log::Error("TEST_AD_Script: " + Template_Name + " has no TEST_AD_UI_Script");
        // The panel already exists in the scene, so it is removed before the slot is given back.
        vq::World::Main().Destroy(panel);
        return false;
    }
    AD_KIND_DATA data;
    data.AD_ReceiveDelegate = std::move(_AD_ReceiveDelegate);
    data.AD_View_Index = AD_View_Index;
    data.App_Package_Name = App_Package_Name[static_cast<std::size_t>(AD_View_Index)];
    data.Referrer_Name = Referrer_Name[static_cast<std::size_t>(Referrer_Name_Index)];
    // From here on the panel holds the delegate and has to report the end.
    script->UI_Init(std::move(data));
    return true;
}
