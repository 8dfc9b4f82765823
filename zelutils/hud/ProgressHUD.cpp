// The type-level interface of the HUD: the shared instance, its appearance
// settings and the operations, each of which posts its work to the main queue.
#include "zelutils/hud/ProgressHUD.h"

#include "platform/foundation/runloop/DispatchQueue.h"
#include "platform/graphics/StandardImages.h"
#include "platform/ui/runtime/SelectorTable.h"
#include "platform/ui/system/Screen.h"
#include "zelutils/uikit/view/ViewAppearance.h"

namespace zel {

// The notification centre reaches the HUD by selector.
const ui::Installation ProgressHUD::setupPositionSelector = ui::SelectorTable::shared().install<ProgressHUD>(
    "setupPosition:", [](ProgressHUD& hud, const ui::Arguments& arguments) {
        // A missing first argument is passed on as a null notification instead of failing the
        // call.
        const auto notification = ui::argument<ui::Notification>(arguments, 0);
        hud.setupPosition(notification ? &*notification : nullptr);
        return std::any{};
    });

namespace {

// Returns at once. The block holds its own strong reference to the shared HUD and runs `work` on a
// later turn of the main queue.
void onMain(std::function<void(ProgressHUD&)> work) {
    foundation::DispatchQueue::main().async(
        [hud = ProgressHUD::shared(), work = std::move(work)] { work(*hud); });
}

} // namespace

// Every instance starts from the default look. The only instance used is the one made in shared().
ProgressHUD::ProgressHUD()
    : m_appearance(defaultAppearance()) {}

std::shared_ptr<ProgressHUD> ProgressHUD::shared() {
    // Built once, on the first call from any thread. It covers the main screen's bounds and starts
    // with alpha 0, so it stays invisible until it is presented.
    static const std::shared_ptr<ProgressHUD> instance = [] {
        auto hud = adopt(new ProgressHUD);
        hud->setFrame(ui::Screen::main().bounds());
        hud->setAlpha(0);
        return hud;
    }();
    return instance;
}

// Defaults before any setter runs. The house style in applyHouseHUDStyle changes the HUD and
// animation colours and the backdrop from these.
ProgressHUD::Appearance ProgressHUD::defaultAppearance() {
    using graphics::Color;
    using graphics::Image;
    return {
        .animationType = AnimationType::systemActivityIndicator,
        .colorBackground = Color::clear(),
        .colorHUD = Color::systemGray6(),
        .colorStatus = Color::label(),
        .colorAnimation = Color::lightGray(),
        .colorProgress = Color::lightGray(),
        .fontStatus = Font::rounded(14, graphics::FontWeight::regular),
        .imageSuccess = graphics::checkmarkImage().withTintColor(Color::systemGreen(),
                                                                 graphics::RenderingMode::alwaysOriginal),
        .imageError = graphics::removeImage().withTintColor(Color::systemRed(),
                                                            graphics::RenderingMode::alwaysOriginal),
    };
}

// Returns a copy taken under the lock, so work on the main queue never sees a half-written
// appearance from another thread.
ProgressHUD::Appearance ProgressHUD::appearance() const {
    std::lock_guard lock(m_appearanceMutex);
    return m_appearance;
}

// Each read or write takes the lock on its own, so several setters in a row are not applied as one
// unit.
template <class Field> Field ProgressHUD::read(Field Appearance::*field) {
    auto hud = shared();
    std::lock_guard lock(hud->m_appearanceMutex);
    return hud->m_appearance.*field;
}

template <class Field> void ProgressHUD::write(Field Appearance::*field, const Field& value) {
    auto hud = shared();
    std::lock_guard lock(hud->m_appearanceMutex);
    hud->m_appearance.*field = value;
}

AnimationType ProgressHUD::animationType() {
    return read(&Appearance::animationType);
}
void ProgressHUD::setAnimationType(AnimationType type) {
    write(&Appearance::animationType, type);
}
graphics::Color ProgressHUD::colorBackground() {
    return read(&Appearance::colorBackground);
}
void ProgressHUD::setColorBackground(const graphics::Color& color) {
    write(&Appearance::colorBackground, color);
}
graphics::Color ProgressHUD::colorHUD() {
    return read(&Appearance::colorHUD);
}
void ProgressHUD::setColorHUD(const graphics::Color& color) {
    write(&Appearance::colorHUD, color);
}
graphics::Color ProgressHUD::colorStatus() {
    return read(&Appearance::colorStatus);
}
void ProgressHUD::setColorStatus(const graphics::Color& color) {
    write(&Appearance::colorStatus, color);
}
graphics::Color ProgressHUD::colorAnimation() {
    return read(&Appearance::colorAnimation);
}
void ProgressHUD::setColorAnimation(const graphics::Color& color) {
    write(&Appearance::colorAnimation, color);
}
graphics::Color ProgressHUD::colorProgress() {
    return read(&Appearance::colorProgress);
}
void ProgressHUD::setColorProgress(const graphics::Color& color) {
    write(&Appearance::colorProgress, color);
}
graphics::Font ProgressHUD::fontStatus() {
    return read(&Appearance::fontStatus);
}
void ProgressHUD::setFontStatus(const graphics::Font& font) {
    write(&Appearance::fontStatus, font);
}
graphics::Image ProgressHUD::imageSuccess() {
    return read(&Appearance::imageSuccess);
}
void ProgressHUD::setImageSuccess(const graphics::Image& image) {
    write(&Appearance::imageSuccess, image);
}
graphics::Image ProgressHUD::imageError() {
    return read(&Appearance::imageError);
}
void ProgressHUD::setImageError(const graphics::Image& image) {
    write(&Appearance::imageError, image);
}

// The order is prepare, then the content view, then finish. showProgress follows the same order
// and differs only in the middle step.
void ProgressHUD::show(const std::optional<std::string>& text, bool interaction) {
    onMain([text, interaction](ProgressHUD& hud) {
        hud.prepare(text, interaction);
        hud.setupAnimationView();
        hud.finish(false, std::nullopt);
    });
}

void ProgressHUD::show(const std::optional<std::string>& text, AnimatedIcon icon, bool interaction,
                       std::optional<double> delay) {
    // The text, icon and delay are copied into the block, which runs later on the main queue.
    onMain([=](ProgressHUD& hud) { hud.presentHUD(text, icon, std::nullopt, true, interaction, delay); });
}

void ProgressHUD::show(const std::optional<std::string>& text, AlertIcon icon, bool interaction,
                       std::optional<double> delay) {
    // The symbol is looked up on the calling thread and tinted with the animation colour as it is
    // now, so a later setColorAnimation does not change this image. A failed lookup passes no
    // image on.
    std::optional<graphics::Image> image = graphics::Image::systemNamed(symbolName(icon));
    if (image)
        image = image->withTintColor(colorAnimation(), graphics::RenderingMode::alwaysOriginal);
    onMain([=](ProgressHUD& hud) { hud.presentHUD(text, std::nullopt, image, true, interaction, delay); });
}

// showSucceed, showFailed and showAdded differ only in the icon they draw.
void ProgressHUD::showSucceed(const std::optional<std::string>& text, bool interaction,
                              std::optional<double> delay) {
    show(text, AnimatedIcon::succeed, interaction, delay);
}

void ProgressHUD::showFailed(const std::optional<std::string>& text, bool interaction,
                             std::optional<double> delay) {
    show(text, AnimatedIcon::failed, interaction, delay);
}

void ProgressHUD::showAdded(const std::optional<std::string>& text, bool interaction,
                            std::optional<double> delay) {
    show(text, AnimatedIcon::added, interaction, delay);
}

void ProgressHUD::showSuccess(const std::optional<std::string>& text,
                              const std::optional<graphics::Image>& image, bool interaction,
                              std::optional<double> delay) {
    onMain([=](ProgressHUD& hud) {
        // The fallback image is read when the block runs on the main queue, not at the time of the
        // call.
        hud.presentHUD(text, std::nullopt, image ? *image : hud.appearance().imageSuccess, true, interaction,
                       delay);
    });
}

void ProgressHUD::showError(const std::optional<std::string>& text,
                            const std::optional<graphics::Image>& image, bool interaction,
                            std::optional<double> delay) {
    onMain([=](ProgressHUD& hud) {
        hud.presentHUD(text, std::nullopt, image ? *image : hud.appearance().imageError, true, interaction,
                       delay);
    });
}

// The same as the text form, with no text.
void ProgressHUD::showProgress(double progress, bool interaction) {
    showProgress(std::nullopt, progress, interaction);
}

void ProgressHUD::showProgress(const std::optional<std::string>& text, double progress, bool interaction) {
    onMain([=](ProgressHUD& hud) {
        hud.prepare(text, interaction);
        hud.setupProgressView(progress);
        hud.finish(false, std::nullopt);
    });
}

// Both hides are queued, so each runs after any show posted earlier from the same thread.
void ProgressHUD::dismiss() {
    onMain([](ProgressHUD& hud) { hud.hideAnimated(); });
}

void ProgressHUD::remove() {
    onMain([](ProgressHUD& hud) { hud.removeNow(); });
}

} // namespace zel
