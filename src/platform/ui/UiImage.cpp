/*
 * Keeps the atlas and sprite names of a picture and turns them into a renderer id only when asked.
 * The id is cached with the resolver generation it came from, so a new generation causes a new
 * lookup. Loading goes through the setters, which drop that cached id and limit the fill and the
 * radius.
 */
#include "platform/ui/UiImage.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiSpriteResolver.h"
#include "platform/ui/UiSystem.h"

namespace vq {

FillMethod FillMethodFromName(std::string_view name) {
    if (name == "Horizontal") return FillMethod::Horizontal;
    if (name == "Vertical") return FillMethod::Vertical;
    if (name == "Radial360") return FillMethod::Radial360;
    return FillMethod::None;
}

void UiImage::SetSprite(std::string atlasPath, std::string spriteName) {
    atlas_ = std::move(atlasPath);
    sprite_ = std::move(spriteName);
    resolvedGeneration_ = 0;
    spriteId_ = -1;
}

int UiImage::spriteId() const {
    UiSystem& ui = UiSystem::Instance();
    UiSpriteResolver* resolver = ui.spriteResolver();
    if (!resolver || sprite_.empty()) return -1;
    if (resolvedGeneration_ != ui.spriteResolverGeneration()) {
        // A negative answer is cached too, and is not asked for again until the generation or the
        // sprite changes.
        spriteId_ = resolver->Resolve(atlas_, sprite_);
        resolvedGeneration_ = ui.spriteResolverGeneration();
    }
    return spriteId_;
}

void UiImage::SetNativeSize() {
    int id = spriteId();
    UiRect* rect = gameObject().GetComponent<UiRect>();
    // An id of 0 or more also proves that a resolver is set, which the next line relies on.
    if (id < 0 || !rect) return;
    rect->SetSizeDelta(UiSystem::Instance().spriteResolver()->Size(id));
}

void UiImage::Load(const Json& fields, const LoadContext& context) {
    UiGraphic::Load(fields, context);
    SetSprite(fields.Get("atlas", atlas_.c_str()), fields.Get("sprite", sprite_.c_str()));
    if (const Json* f = fields.Find("fillMethod"); f && f->IsString()) fillMethod_ = FillMethodFromName(f->AsString());
    SetFillAmount(fields.Get("fillAmount", fillAmount_));
    SetCornerRadius(fields.Get("cornerRadius", cornerRadius_));
}

}  // namespace vq
