#include "zelutils/foundation/media/PhotoAssetImage.h"

#include "platform/foundation/process/StandardOutput.h"
#include "platform/foundation/runloop/DispatchQueue.h"
#include "platform/media/photos/ImageManager.h"

#include <fmt/format.h>

namespace zel {
namespace {

// A number as the platform prints a floating-point value: shortest form that
// reads back the same, with ".0" on whole numbers.
std::string printed(double value) {
    auto text = fmt::format("{}", value);
    if (text.find_first_of(".eni") == std::string::npos)
        text += ".0";
    return text;
}

} // namespace

void getUIImage(const media::PhotoAsset& asset, std::function<void(graphics::Image)> completion) {
    // One queue per call; its work item holds it until the item is done.
    auto queue = foundation::DispatchQueue::createSerial("serialQueue");
    queue->async([queue, asset, completion = std::move(completion)] {
        media::ImageRequestOptions options;
        options.isSynchronous = true;
        options.resizeMode = media::ImageRequestResizeMode::none;
        options.deliveryMode = media::ImageRequestDeliveryMode::highQualityFormat;
        options.isNetworkAccessAllowed = true;
        options.progressHandler = [](double progress, const auto&, bool&, const auto&) {
            foundation::printLine("progress:" + printed(progress));
        };
        media::ImageManager::defaultManager().requestImage(
            asset, graphics::Size{double(asset.pixelWidth), double(asset.pixelHeight)},
            media::ImageContentMode::aspectFit, options,
            [&completion](std::optional<graphics::Image> image, const media::ImageRequestInfo&) {
                if (!image)
                    return;
                foundation::DispatchQueue::main().async([completion, image = std::move(*image)] {
                    if (completion)
                        completion(image);
                });
            });
    });
}

} // namespace zel
