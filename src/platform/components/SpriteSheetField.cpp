/*
 * Builds a SpriteSheet from an effect's JSON fields, loading a picture only when a texture is
 * named, and returns it by way of Checked().
 */
#include "platform/components/SpriteSheetField.h"

#include "platform/components/ModelLibrary.h"
#include "platform/json/Json.h"

namespace vq {

SpriteSheet LoadSpriteSheet(const Json& f) {
    SpriteSheet sheet;
    const std::string texture = f.Get("texture", "");
    if (!texture.empty()) sheet.texture = ModelLibrary::Picture(texture, TextureUse::Effect);
    const Json& frames = f["frames"];
    if (frames.IsArray() && frames.AsArray().size() == 2) {
        sheet.columns = static_cast<int>(frames.AsArray()[0].AsInt(1));
        sheet.rows = static_cast<int>(frames.AsArray()[1].AsInt(1));
    }
    sheet.first = f.Get("firstFrame", 0);
    // Needs columns and rows set first: without frameCount, frames [4, 2] give 8.
    sheet.count = f.Get("frameCount", sheet.columns * sheet.rows);
    return sheet.Checked();
}

}  // namespace vq
