// Drawing the shared picture to a PNG and handing it to the device.
#include "linepuzzle/NativeShare.h"

#include <algorithm>
#include <system_error>

#include "engine/Drawable.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "state/RynData.h"

namespace ryn {

namespace {

float WorldLength(const Transform& transform, Vec3 local) {
    const Vec3 world = transform.TransformVector(local);
    return Vec2{world.x, world.y}.Length();
}

// The picture alone, centred and whole on a surface of the renderer's shape, on its own colour.
DrawList PictureFrame(const GameObject& picture, const Renderer& renderer) {
    DrawList frame;
    const Transform& transform = picture.GetTransform();
    frame.cameraCenter = transform.Position().xy();
    if (const Image* image = picture.GetComponent<Image>()) frame.background = WithAlpha(image->color, 1);
    if (const RectTransform* rect = picture.GetRectTransform(); rect && renderer.PixelWidth() > 0) {
        const float aspect = static_cast<float>(renderer.PixelWidth()) / static_cast<float>(renderer.PixelHeight());
        const float height = WorldLength(transform, {0, rect->Size().y, 0});
        const float width = WorldLength(transform, {rect->Size().x, 0, 0});
        frame.cameraHeight = std::max(height, width / aspect);
    }
    for (const Drawable* drawable : picture.GetComponentsInChildren<Drawable>(true)) drawable->Draw(frame, 1);
    return frame;
}

}  // namespace

void NativeShare::ShareScreenshotWithText() {
    Share("", GetEngine().DataFolder() / std::string(RynData::ScreenshotName), "", "");
}

void NativeShare::Share(const std::string& shareText, const std::filesystem::path& imagePath,
                        const std::string& /*url*/, const std::string& /*subject*/) {
    WriteImage(imagePath);
    std::error_code error;
    const bool exists = std::filesystem::exists(imagePath, error);
    Log& log = GetEngine().GetLog();
    log.Info(std::string("[GeneralShare] File exist : ") + (exists ? "True" : "False"));
    log.Info("[GeneralShare] file path : " + imagePath.string());
    if (exists) GetEngine().GetDevice().ShareImage(imagePath, shareText);
}

// The file is replaced: whatever lay there before is never shared in the picture's place.
bool NativeShare::WriteImage(const std::filesystem::path& imagePath) const {
    std::error_code error;
    std::filesystem::remove(imagePath, error);
    const GameObject* picture = MyImage.Get();
    Renderer* renderer = GetEngine().GetRenderer();
    if (picture == nullptr || renderer == nullptr) {
        GetEngine().GetLog().Warning("share: no picture or no renderer, nothing written");
        return false;
    }
    return renderer->SaveFrame(PictureFrame(*picture, *renderer), imagePath);
}

}  // namespace ryn
