/*
 * Asks the store for its published version and turns the answer into two flags: an update to
 * offer, and a reward just paid. Version_Check_Start clears both and starts VersionCheck, which
 * downloads the answer, has Store_Version_Read pick the version out of it and hands a found one to
 * Version_Compare. The saved Update_Button_Check links separate runs: the update dialog sets it,
 * and a later check that finds the store's version running clears it and pays.
 */
#include "services/analytics/VERSION_CHECK_Script.h"

#include <chrono>
#include <string_view>
#include <vector>

#include "app/Link_Script.h"
#include "data/SAVE_Script.h"
#include "data/USER_SAVE_DATA_Script.h"
#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "platform/json/Json.h"
#include "platform/net/WebRequest.h"
#include "platform/scene/SingleComponent.h"
#include "services/analytics/NUMBER_TEXT.h"

namespace {

constexpr std::string_view kMarker = "Current Version";
constexpr std::size_t kWindow = 100;
// A lookup answer nested deeper than this is no store's answer; it is not parsed at all.
constexpr int kMaxJsonDepth = 64;

// Keeps empty parts and returns at least one element, so front() is valid on any result: "1..2"
// gives "1", "" and "2", and an empty text gives one empty part.
std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t at = text.find(separator); at != std::string_view::npos; at = text.find(separator, start)) {
        parts.emplace_back(text.substr(start, at - start));
        start = at + 1;
    }
    parts.emplace_back(text.substr(start));
    return parts;
}

// Counts open brackets without parsing, so that the parser is not handed deeper text. Brackets
// inside strings do not count, and a quote after a backslash does not end its string. Depth 64
// still passes; the 65th open bracket stops the scan.
bool Nested_Too_Deep(std::string_view text) {
    int depth = 0;
    bool quoted = false, escaped = false;
    for (char c : text) {
        if (quoted) {
            if (escaped) escaped = false;
            else if (c == '\\') escaped = true;
            else if (c == '"') quoted = false;
        } else if (c == '"') {
            quoted = true;
        } else if (c == '[' || c == '{') {
            if (++depth > kMaxJsonDepth) return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

// The value of the parts b and c; nothing when one is no number.
std::optional<STORE_VERSION> Store_Value(std::string Version_Text) {
    STORE_VERSION store{true, std::move(Version_Text)};
    std::vector<std::string> parts = Split(store.Version_Text, '.');
    // A version of one or two parts, such as "2.5", counts as found with the sum 0, so it ranks no
    // higher than a running 1.0.0. Lookup_Answer_Read turns such a text away before it gets here.
    if (parts.size() <= 2) return store;
    std::optional<int> b = NUMBER_TEXT::Int32(parts[1]);
    std::optional<int> c = NUMBER_TEXT::Int32(parts[2]);
    if (!b || !c) return std::nullopt;
    store.Main = 10LL * *b;
    store.Sub = *c;
    return store;
}

// Takes the text in front of the first closing span tag after the marker. From "Current
// Version</div><span>1.4.2</span>" the cut at each ">" leaves the piece "1.4.2</span", and the cut
// at "<" leaves "1.4.2".
STORE_VERSION Store_Page_Read(const std::string& Body) {
    const std::size_t at = Body.find(kMarker);
    // The window is counted from the start of the marker, so a page that ends less than 100 bytes
    // after that point gives no version.
    if (at == std::string::npos || Body.size() - at < kWindow) return {};
    for (const std::string& piece : Split(std::string_view(Body).substr(at, kWindow), '>')) {
        if (piece.find("/span") == std::string::npos) continue;
        return Store_Value(Split(piece, '<').front()).value_or(STORE_VERSION{});
    }
    return {};
}

STORE_VERSION Lookup_Answer_Read(const std::string& Body) {
    if (Nested_Too_Deep(Body)) return {};
    std::optional<vq::Json> answer = vq::Json::Parse(Body);
    if (!answer || !answer->IsObject()) return {};
    const vq::Json* results = answer->Find("results");
    if (!results || !results->IsArray()) return {};
    // The first entry that has a version decides, even when that version turns out unreadable;
    // entries without one are passed over.
    for (const vq::Json& result : results->AsArray()) {
        const vq::Json* version = result.IsObject() ? result.Find("version") : nullptr;
        if (!version) continue;
        // A version that is not a JSON string is taken as its JSON text, so a plain number such as
        // 1.5 has only two parts and is refused below.
        std::string text = version->IsString() ? version->AsString() : version->Dump();
        if (Split(text, '.').size() < 3) return {};
        return Store_Value(std::move(text)).value_or(STORE_VERSION{});
    }
    return {};
}

}  // namespace

VERSION_CHECK_Script& VERSION_CHECK_Script::i() { return vq::SingleComponent<VERSION_CHECK_Script>("VERSION_CHECK_Script"); }

// Defined here because the header only declares vq::WebRequest, and the unique_ptr needs the
// complete type to delete it.
VERSION_CHECK_Script::~VERSION_CHECK_Script() = default;

void VERSION_CHECK_Script::Version_Check_Start(bool _Debug_Check) {
    Debug_Check = _Debug_Check;
    Update_OK_Check = false;
    Update_Reword_Get_Check = false;
    // The routines stop before the request goes, because a waiting VersionCheck reads Request in
    // its condition and must not find it null.
    StopAllRoutines();
    Request.reset();
    if (!Link_Script::i().Network_Connect_Check()) {
        Finding("started offline, no store check in this run");
        return;
    }
    Finding("started, asking the store");
    StartRoutine(VersionCheck());
}

void VERSION_CHECK_Script::Get_Reword_Save() {
    USER_SAVE_DATA_Script::Goods_Add(USER_SAVE_DATA_Script::i().User_Gold, VERSION_CHECK_Script::Update_Reword_Gold);
    USER_SAVE_DATA_Script::i().Player_Data_Save();
}

void VERSION_CHECK_Script::Update_Button_Check_Save(bool Check_Save) {
    SAVE_Script::SaveData("Update_Button_Check", Check_Save);
    SAVE_Script::SaveData_Record();
}

vq::Routine VERSION_CHECK_Script::VersionCheck() {
    vq::WebRequestOptions options;
    // Without settings of their own, the answer may take up to 4 MiB and ten seconds.
    options.maxBodyBytes = static_cast<std::size_t>(vq::settings::GetInt("store.check_max_bytes", 4 * 1024 * 1024));
    options.timeout = std::chrono::milliseconds(vq::settings::GetInt("store.check_timeout_ms", 10000));
    // Held in the member so that Version_Check_Start can drop a request still under way.
    Request = std::make_unique<vq::WebRequest>(Link_Script::i().Google_VersionCheck_URL, options);
    co_await vq::WaitUntil([this] { return Request->IsDone(); });
    const vq::WebResponse& response = Request->Result();
    Update_OK_Check = false;
    if (!response.Ok()) {
        Finding("the store did not answer: " + response.error);
    } else {
        STORE_VERSION store = Store_Version_Read(response.body, DEFINE_Script::Define_OS);
        // Set before the comparison, since Version_Compare reads the store's text from this member
        // and only the numbers from its argument.
        Version_Text = store.Version_Text;
        if (store.Found) Version_Compare(store);
        else Finding("no version found in the store's answer");
    }
    // Released last, because response refers into the request.
    Request.reset();
}

void VERSION_CHECK_Script::Version_Compare(const STORE_VERSION& Store) {
    const std::string running = Link_Script::i().Application_Version();
    std::optional<long long> code = Version_Value(running);
    if (!code) {
        vq::log::Warning("VERSION_CHECK_Script: the application version \"" + running + "\" has no three numbers");
        return;
    }
    Finding("store \"" + Version_Text + "\" (" + std::to_string(Store.Main + Store.Sub) + "), running " + running + " (" +
            std::to_string(*code) + ")");
    // Equality is judged on the text, not on the sums. Without the saved mark this is an ordinary
    // start on the current version, and nothing is paid.
    if (Version_Text == running) {
        if (!SAVE_Script::LoadData_Get_Bool("Update_Button_Check")) return;
        // The mark is cleared and recorded before the gold is added, so a stop between the two
        // steps cannot lead to a second payment.
        Update_Button_Check_Save(false);
        Update_Reword_Get_Check = true;
        Get_Reword_Save();
        Finding("updated from the store, " + std::to_string(VERSION_CHECK_Script::Update_Reword_Gold) + " gold paid");
        return;
    }
    // Store 1.4.2 (42) against a running 1.3.9 (39) offers the update; against a running 1.5.0
    // (50) it does not.
    Update_OK_Check = *code < Store.Main + Store.Sub;
    if (Update_OK_Check) Finding("the store has a newer version");
}

void VERSION_CHECK_Script::Finding(const std::string& Text) const {
    if (Debug_Check) vq::log::Info("VERSION_CHECK_Script: " + Text);
}

// The two stores answer in different forms, a web page and a JSON text, so each has its own
// reader. OTHER gives a result with Found false.
STORE_VERSION VERSION_CHECK_Script::Store_Version_Read(const std::string& Body, DEFINE_OS Os) {
    switch (Os) {
        case DEFINE_OS::ANDROID: return Store_Page_Read(Body);
        case DEFINE_OS::IOS: return Lookup_Answer_Read(Body);
        case DEFINE_OS::OTHER: break;
    }
    return {};
}

std::optional<long long> VERSION_CHECK_Script::Version_Value(const std::string& Version) {
    std::vector<std::string> parts = Split(Version, '.');
    if (parts.size() < 3) return std::nullopt;
    std::optional<int> b = NUMBER_TEXT::Int32(parts[1]);
    std::optional<int> c = NUMBER_TEXT::Int32(parts[2]);
    if (!b || !c) return std::nullopt;
    // "1.4.2" gives 10 × 4 + 2 = 42. The long long factor keeps the product from overflowing for
    // any int.
    return 10LL * *b + *c;
}
