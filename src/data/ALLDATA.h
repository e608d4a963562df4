#pragma once
// The game's fixed tables, built once at start-up: the game-wide constants, the stage table
// (map and zombie kinds of each stage) and one text table per language.
#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/json/Json.h"

class STAGE_DATA_CLASS {
public:
    static constexpr int Zombie_Slot_Count = 10;

    int Stage_Index = 0;
    /// The stage runs in the scene "Map_Scene_" + Map_Index.
    int Map_Index = 0;
    /// Zombie kinds; each spawn takes one slot at random, template "5_Zombie/" + kind.
    std::array<int, Zombie_Slot_Count> Zombie_Index{};
};

class TEXT_DATA_CLASS {
public:
    int Index = 0;
    std::string Text_Data;
};

class ALLDATA {
public:
    static constexpr int WEAPON_MAX = 17;
    static constexpr int LUCKY_1_WEAPON_INDEX = 10002;
    static constexpr int LUCKY_2_WEAPON_INDEX = 10004;
    static constexpr int STAGE_MAX = 200;
    static constexpr int LANGUAGE_MAX = 15;

    using TEXT_TABLE = std::map<int, TEXT_DATA_CLASS>;

    /// Stage number -> its record.
    static inline std::map<int, STAGE_DATA_CLASS> STAGE_DATA;
    /// One slot per language in language-index order once built (empty before). A slot without a
    /// table belongs to a language after one whose file failed to load.
    static inline std::vector<std::optional<TEXT_TABLE>> TEXT_DATA;

    /// Rebuilds STAGE_DATA from the enciphered stage table; a file that does not load leaves it empty.
    static void Stage_Data_Init();
    /// Builds TEXT_DATA unless it already exists.
    static void Make_Text_Data_Init();
    /// The top-level list of an enciphered JSON resource; nothing when missing, unreadable or empty.
    static std::optional<vq::Json::Array> Text_Data_Load(std::string_view path);
    /// The same for a plain JSON resource.
    static std::optional<vq::Json::Array> Text_Data_Non_Decrypt_Load(std::string_view path);

private:
    static constexpr std::array<std::string_view, LANGUAGE_MAX> Language_Kind = {
        "en", "kr", "jp", "zhhans", "zhhant", "pt", "es", "id", "fr", "de", "it", "ru", "th", "tr", "vi"};

    static std::optional<vq::Json::Array> Parse_List(std::string_view path, const std::string& text);
    static std::optional<int> To_Int(const vq::Json& value);
    static std::optional<STAGE_DATA_CLASS> Read_Stage_Row(const vq::Json& row, std::size_t position);
    static TEXT_TABLE Read_Text_Table(const vq::Json::Array& list, std::string_view code);
};
