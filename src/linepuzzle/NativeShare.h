// Shares one picture of the game, `MyImage`, through the device: the picture is drawn into a PNG
// under the clear screenshot's file name in the data folder and handed to the device's share
// call (on the desktop, the file is opened). A control in the scene calls ShareScreenshotWithText.
#pragma once

#include <filesystem>
#include <string>

#include "engine/Component.h"
#include "engine/ObjectRef.h"

namespace ryn {

class NativeShare final : public Component {
public:
    ObjectRef MyImage;  // the UI picture to share, with everything below it

    void ShareScreenshotWithText();
    // `url` is not used; `subject` titles the share where the device shows one.
    void Share(const std::string& shareText, const std::filesystem::path& imagePath, const std::string& url,
               const std::string& subject);

private:
    bool WriteImage(const std::filesystem::path& imagePath) const;
};

}  // namespace ryn
