#pragma once
// The cross-promotion controller: offered the interstitial slot after a stage, it may show the
// maker's promotion panel instead. A promoted app is retired once installed, once its download
// button was tapped, or after 30 showings.
#include <array>
#include <string>
#include <vector>

#include "services/ads/AD_KIND.h"
#include "platform/scene/Component.h"

/// The maker's catalogue of apps, with their referrer codes and install events.
enum class APP_NAME : int { RUST_HOLLOW = 0, ASH_WARDEN = 1, IRON_LANTERN = 2, VANTORQUILL = 3, MOSS_SENTRY = 4, CLAY_TEMPEST = 5 };

inline constexpr int APP_NAME_COUNT = 6;
inline constexpr int PROMOTION_ENTRY_COUNT = 4;

/// What the promotion panel is told when it opens.
struct AD_KIND_DATA {
    ::AD_ReceiveDelegate AD_ReceiveDelegate;
    int AD_View_Index = 0;
    std::string App_Package_Name;
    std::string Referrer_Name;
};

class TEST_AD_Script : public vq::Component {
public:
    static TEST_AD_Script& i();

    /// True: the promotion panel is on screen and calls back END when it closes; false: the
    /// slot goes to the advertising service.
    bool Test_AD_Check(AD_ReceiveDelegate _AD_ReceiveDelegate);
    /// Retires a promotion entry: its showing count becomes the maximum.
    void View_Count_Max_Save(int _AD_View_Index);
    void Link_Script_Start() {}

    void Awake() override;

    /// The saved showing count of a promotion entry.
    int View_Count(int _AD_View_Index) const;
    /// The entries this app may promote.
    const std::vector<int>& AD_Kind_Of(APP_NAME App) const;

    bool Debug_Check = false;
    APP_NAME App_Name = APP_NAME::VANTORQUILL;
    int AD_View_Count_MAX = 30;
    std::array<std::string, PROMOTION_ENTRY_COUNT> App_Package_Name;
    std::vector<int> AD_Kind_RUST_HOLLOW = {0, 1};
    std::vector<int> AD_Kind_ASH_WARDEN = {0, 1};
    std::vector<int> AD_Kind_IRON_LANTERN = {1};
    std::vector<int> AD_Kind_VANTORQUILL = {0};
    std::vector<int> AD_Kind_MOSS_SENTRY = {0, 1, 3};
    std::vector<int> AD_Kind_CLAY_TEMPEST = {0, 1, 2};
    bool App_Install_Init = false;
    int AD_View_Index = 0;
    int Referrer_Name_Index = static_cast<int>(APP_NAME::VANTORQUILL);
    std::array<std::string, APP_NAME_COUNT> Referrer_Name = {"rusthollow", "ashwarden", "ironlantern",
                                                             "vantorquill", "mosssentry", "claytempest"};
    std::string Template_Folder = "113_Test_Prefab/";
    std::string Template_Name = "TEST_AD_UI_Panel";

    static inline TEST_AD_Script* s_Instance = nullptr;

private:
    bool Promotion_Refused() const;
    bool Show_Panel(AD_ReceiveDelegate _AD_ReceiveDelegate);
};
