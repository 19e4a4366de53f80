// Drawing the shared picture to a PNG and handing it to the device.
#include "linepuzzle/NativeShare.h"

#include <system_error>

#include "engine/Drawable.h"
#include "engine/Engine.h"
#include "state/RynData.h"

namespace ryn {

namespace {

// The picture alone, framed by its own height: the camera is centred on it.
DrawList PictureFrame(const GameObject& picture) {
    DrawList frame;
    frame.background = Colors::White;
    const Transform& transform = picture.GetTransform();
    frame.cameraCenter = transform.Position().xy();
    if (const RectTransform* rect = picture.GetRectTransform()) {
        const Vec3 height = transform.TransformVector({0, rect->Size().y, 0});
        frame.cameraHeight = Vec2{height.x, height.y}.Length();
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
    return renderer->SaveFrame(PictureFrame(*picture), imagePath);
}

}  // namespace ryn
