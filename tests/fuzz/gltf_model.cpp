// The model reader: any bytes give a model or an error naming the file, and a model that comes
// back holds only what it checked (every node's parent and mesh within the model).
#include "FuzzSupport.h"
#include "platform/resources/ModelAsset.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    auto model = vq::ParseGlb(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.glb", error);
    if (!model) {
        fuzz::Check(error.find("fuzz.glb") != std::string::npos);
        return 0;
    }
    const int nodes = static_cast<int>(model->nodes.size()), meshes = static_cast<int>(model->meshes.size());
    for (std::size_t i = 0; i < model->nodes.size(); ++i) {
        const vq::ModelNode& node = model->nodes[i];
        fuzz::Check(node.parent >= -1 && node.parent < nodes && node.mesh >= -1 && node.mesh < meshes);
        model->PathOf(static_cast<int>(i));
        model->FindNode(model->nodes[i].name);
    }
    for (const auto& clip : model->clips) model->FindClip(clip ? clip->name() : "");
    for (const vq::ModelPicture& picture : model->images)
        if (auto image = picture.Decode()) fuzz::Check(image->width == picture.width && image->height == picture.height);
    return 0;
}
