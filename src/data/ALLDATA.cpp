/*
 * Loads the stage and text tables from JSON resources into static containers. Both paths end in
 * Parse_List, which accepts nothing but a filled list; the stage table is deciphered on the way
 * there, the text tables are read as they are. Rows are then converted one at a time, and a bad
 * row is logged and skipped without losing the rest. A file that fails as a whole ends the build
 * of its table, and for texts also that of the languages after it.
 */
#include "data/ALLDATA.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

#include "data/EncryptionScript.h"
#include "platform/core/Log.h"
#include "platform/resources/Resources.h"

namespace {

constexpr std::string_view kStageTablePath = "110_DataFile/encry_stage_zombie";
// Stage number, map number, then the ten zombie slots: 12 elements.
constexpr std::size_t kStageRowLength = 2 + STAGE_DATA_CLASS::Zombie_Slot_Count;

bool Fits_Int(double value) {
    return value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max();
}

}  // namespace

// Accepts a number in three spellings, 7, 7.0 and "7", and gives nothing for all else instead of
// rounding or clamping.
std::optional<int> ALLDATA::To_Int(const vq::Json& value) {
    if (value.IsInt()) {
        const std::int64_t v = value.AsInt();
        if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return std::nullopt;
        return static_cast<int>(v);
    }
    if (value.IsNumber()) {
        const double v = value.AsDouble();
        // 7.5 fails the trunc test, and so does NaN, which never equals itself. Infinity passes it
        // and is stopped by the range test, which must come before the cast because casting an
        // out-of-range double is undefined.
        if (std::trunc(v) != v || !Fits_Int(v)) return std::nullopt;
        return static_cast<int>(v);
    }
    if (value.IsString()) {
        const std::string& text = value.AsString();
        int v = 0;
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), v);
        // The whole text must be consumed: "-7" passes, while "12a", " 7" and "+7" are refused,
        // since from_chars takes neither leading blanks nor a plus sign.
        if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
        return v;
    }
    return std::nullopt;
}

std::optional<vq::Json::Array> ALLDATA::Parse_List(std::string_view path, const std::string& text) {
    auto json = vq::Json::Parse(text);
    // A failed parse and a top-level object or scalar share one message; the first test also
    // guards the dereference in the second.
    if (!json || !json->IsArray()) {
        vq::log::Error(std::string(path) + ": not a JSON list");
        return std::nullopt;
    }
    if (json->AsArray().empty()) {
        vq::log::Error(std::string(path) + ": the list is empty");
        return std::nullopt;
    }
    // The parsed document is local and about to go, so its list is moved out rather than copied.
    return std::move(json->MutableArray());
}

std::optional<vq::Json::Array> ALLDATA::Text_Data_Load(std::string_view path) {
    auto cipherText = vq::resources::LoadText(path);
    if (!cipherText) return std::nullopt;
    auto text = EncryptionScript::get_StringDecrypt(*cipherText);
    if (!text) {
        vq::log::Error(std::string(path) + ": the file is damaged, it does not decipher");
        return std::nullopt;
    }
    return Parse_List(path, *text);
}

std::optional<vq::Json::Array> ALLDATA::Text_Data_Non_Decrypt_Load(std::string_view path) {
    auto text = vq::resources::LoadText(path);
    if (!text) return std::nullopt;
    return Parse_List(path, *text);
}

// Converts a row entirely or not at all. Positions count from 0 but are logged from 1, so position
// 0 is reported as row 1. Elements beyond the twelfth are ignored.
std::optional<STAGE_DATA_CLASS> ALLDATA::Read_Stage_Row(const vq::Json& row, std::size_t position) {
    const std::string where = "stage table row " + std::to_string(position + 1) + " skipped: ";
    if (!row.IsArray() || row.Size() < kStageRowLength) {
        vq::log::Error(where + "fewer than " + std::to_string(kStageRowLength) + " elements");
        return std::nullopt;
    }
    // Values are gathered here first, so a stage is built only after every element has converted.
    std::array<int, kStageRowLength> values{};
    for (std::size_t i = 0; i < kStageRowLength; ++i) {
        auto value = To_Int(row[i]);
        if (!value) {
            vq::log::Error(where + "element " + std::to_string(i + 1) + " is not an integer");
            return std::nullopt;
        }
        values[i] = *value;
    }
    STAGE_DATA_CLASS stage;
    stage.Stage_Index = values[0];
    stage.Map_Index = values[1];
    for (int slot = 0; slot < STAGE_DATA_CLASS::Zombie_Slot_Count; ++slot) stage.Zombie_Index[slot] = values[2 + slot];
    return stage;
}

void ALLDATA::Stage_Data_Init() {
    // Cleared before loading, so a failed reload cannot leave the previous stages in place.
    STAGE_DATA.clear();
    auto rows = Text_Data_Load(kStageTablePath);
    if (!rows) {
        vq::log::Error("스테이지 데이터 로드 실패");
        return;
    }
    for (std::size_t position = 0; position < rows->size(); ++position) {
        auto stage = Read_Stage_Row((*rows)[position], position);
        if (!stage) continue;
        // emplace does not overwrite: of two rows with the same stage number the earlier one stays
        // and the later one is logged.
        if (!STAGE_DATA.emplace(stage->Stage_Index, *stage).second)
            vq::log::Error("stage table row " + std::to_string(position + 1) + " skipped: stage " +
                           std::to_string(stage->Stage_Index) + " is already defined");
    }
}

ALLDATA::TEXT_TABLE ALLDATA::Read_Text_Table(const vq::Json::Array& list, std::string_view code) {
    TEXT_TABLE table;
    for (std::size_t position = 0; position < list.size(); ++position) {
        const vq::Json& entry = list[position];
        const std::string where =
            "text table " + std::string(code) + " entry " + std::to_string(position + 1) + " skipped: ";
        const vq::Json* text = entry.Find("Text");
        const vq::Json* idx = entry.Find("IDX");
        // A missing IDX and one that is not an integer both end as an empty index, so the test
        // below covers them together.
        auto index = idx ? To_Int(*idx) : std::nullopt;
        if (!index || !text || !text->IsString()) {
            vq::log::Error(where + "it needs an integer \"IDX\" and a text \"Text\"");
            continue;
        }
        if (!table.emplace(*index, TEXT_DATA_CLASS{*index, text->AsString()}).second)
            vq::log::Error(where + "index " + std::to_string(*index) + " is already defined");
    }
    return table;
}

void ALLDATA::Make_Text_Data_Init() {
    // The vector gets its full size before any file is read, so even a build that stopped halfway
    // counts as built and is not tried again.
    if (!TEXT_DATA.empty()) return;
    TEXT_DATA.resize(Language_Kind.size());
    for (std::size_t language = 0; language < Language_Kind.size(); ++language) {
        // Gives the slot an empty table before loading. If this language fails, it keeps that
        // empty table, while the slots after it stay without one.
        TEXT_DATA[language].emplace();
        const std::string code(Language_Kind[language]);
        auto list = Text_Data_Non_Decrypt_Load("102_LanguageFile/" + code + "/TextData");
        if (!list) {
            vq::log::Error("언어 데이터 로드 실패");
            return;
        }
        TEXT_DATA[language] = Read_Text_Table(*list, code);
    }
}
