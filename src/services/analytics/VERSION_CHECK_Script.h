#pragma once
// The store version check: once per run the game reads its own store page (or the store's
// lookup answer), offers an update when the store's version is newer, and pays 20 gold once
// when a start finds the store's version running after the player went to the store.
#include <memory>
#include <optional>
#include <string>

#include "app/DEFINE_Script.h"
#include "platform/scene/Component.h"

namespace vq {
class WebRequest;
}

/// What the store's answer says about the published version.
struct STORE_VERSION {
    bool Found = false;
    std::string Version_Text;
    long long Main = 0;  ///< 10 × the second number
    long long Sub = 0;   ///< the third number
};

class VERSION_CHECK_Script : public vq::Component {
public:
    /// The gold paid once after updating from the store.
    static constexpr int Update_Reword_Gold = 20;

    static VERSION_CHECK_Script& i();
    ~VERSION_CHECK_Script() override;

    void Version_Check_Start(bool _Debug_Check);
    bool Update_Check() const { return Update_OK_Check; }
    bool Update_Reword_Check() const { return Update_Reword_Get_Check; }
    void Update_Reword_Reset() { Update_Reword_Get_Check = false; }
    void Get_Reword_Save();
    void Update_Button_Check_Save(bool Check_Save);
    vq::Routine VersionCheck();

    /// Reads the store version out of an answer the way the given phone system's store writes it.
    static STORE_VERSION Store_Version_Read(const std::string& Body, DEFINE_OS Os);
    /// 10 × b + c of a version a.b.c; nothing when it has fewer than three parts or b or c is no number.
    static std::optional<long long> Version_Value(const std::string& Version);

private:
    void Version_Compare(const STORE_VERSION& Store);
    /// What the check found goes to the log only with Debug_Check; the log escapes the
    /// store's text.
    void Finding(const std::string& Text) const;

    bool Debug_Check = true;
    std::string Version_Text;
    bool Update_OK_Check = false;
    bool Update_Reword_Get_Check = false;
    std::unique_ptr<vq::WebRequest> Request;
};
