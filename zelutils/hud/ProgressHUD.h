#pragma once

#include "platform/foundation/runloop/Timer.h"
#include "platform/graphics/Color.h"
#include "platform/graphics/Font.h"
#include "platform/graphics/Image.h"
#include "platform/ui/controls/label/Label.h"
#include "platform/ui/event/Notification.h"
#include "platform/ui/runtime/Installation.h"
#include "platform/ui/view/ImageView.h"
#include "platform/ui/view/Toolbar.h"
#include "platform/ui/view/View.h"
#include "zelutils/Export.h"
#include "zelutils/hud/AlertIcon.h"
#include "zelutils/hud/AnimatedIcon.h"
#include "zelutils/hud/AnimationType.h"
#include "zelutils/hud/ProgressView.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace ui {
class Window;
}

namespace zel {

// A heads-up display: a small rounded box centred over the application's first
// window with an indicator, an animated icon, an image or a progress ring, and
// an optional status text below it. There is one, used through the type-level
// interface; callers never create or add it.
//
//     ProgressHUD::setColorAnimation(graphics::Color::systemGray());
//     ProgressHUD::show("Saving", /*interaction=*/false);      // until dismissed
//     ProgressHUD::showSucceed("Saved", false, std::nullopt);  // fades out by itself
//     ProgressHUD::dismiss();
//
// Every show, dismiss() and remove() posts one work item to the main queue and
// returns at once; the items run there in posting order. The HUD's own alpha is
// its visible level: 0 hidden, 1 shown (or fading out). The appearance settings
// may be read and changed from any thread; a change takes effect at the next
// show that reads it.
class ZEL_API ProgressHUD : public ui::View {
public:
    // Created on first use, with the main screen's bounds as its frame.
    static std::shared_ptr<ProgressHUD> shared();

    // The indicator shown by show() without an icon.
    static AnimationType animationType();
    // Changes the indicator of the next show.
    static void setAnimationType(AnimationType type);
    // The colour laid over the whole window behind the box (clear by default).
    static graphics::Color colorBackground();
    // Changes the colour behind the box from the next show on.
    static void setColorBackground(const graphics::Color& color);
    // The box's own colour.
    static graphics::Color colorHUD();
    // Changes the box's colour from the next show on.
    static void setColorHUD(const graphics::Color& color);
    // The status text's colour.
    static graphics::Color colorStatus();
    // Changes the status text's colour from the next show on.
    static void setColorStatus(const graphics::Color& color);
    // The tint of indicators and animated icons.
    static graphics::Color colorAnimation();
    // Changes the tint of indicators and icons from the next show on.
    static void setColorAnimation(const graphics::Color& color);
    // The progress ring's colour.
    static graphics::Color colorProgress();
    // Changes the progress ring's colour from the next show on.
    static void setColorProgress(const graphics::Color& color);
    // The status text's font.
    static graphics::Font fontStatus();
    // Changes the status text's font from the next show on.
    static void setFontStatus(const graphics::Font& font);
    // The image showSuccess() shows when given none.
    static graphics::Image imageSuccess();
    // Changes the image of showSuccess() without an image.
    static void setImageSuccess(const graphics::Image& image);
    // The image showError() shows when given none.
    static graphics::Image imageError();
    // Changes the image of showError() without an image.
    static void setImageError(const graphics::Image& image);

    // Shows the indicator and `text` until dismissed. `interaction` true lets
    // touches through to the application, false blocks them. The variants with
    // `delay` hide the HUD by themselves after `delay` seconds, or, without one,
    // 1.25 s plus 0.03 s per character of the text.
    static void show(const std::optional<std::string>& text, bool interaction);
    // Shows an animated icon (a drawn check mark, cross or plus) that hides by itself.
    static void show(const std::optional<std::string>& text, AnimatedIcon icon, bool interaction,
                     std::optional<double> delay);
    // The icon's symbol image, tinted in colorAnimation, is made on the calling
    // thread; without such a symbol the indicator animation is shown.
    static void show(const std::optional<std::string>& text, AlertIcon icon, bool interaction,
                     std::optional<double> delay);
    // Shows the animated check mark; hides by itself.
    static void showSucceed(const std::optional<std::string>& text, bool interaction,
                            std::optional<double> delay);
    // Shows the animated cross; hides by itself.
    static void showFailed(const std::optional<std::string>& text, bool interaction,
                           std::optional<double> delay);
    // Shows the animated plus; hides by itself.
    static void showAdded(const std::optional<std::string>& text, bool interaction,
                          std::optional<double> delay);
    // Shows a still image that hides by itself; without one, imageSuccess().
    static void showSuccess(const std::optional<std::string>& text,
                            const std::optional<graphics::Image>& image, bool interaction,
                            std::optional<double> delay);
    // Shows a still image that hides by itself; without one, imageError().
    static void showError(const std::optional<std::string>& text, const std::optional<graphics::Image>& image,
                          bool interaction, std::optional<double> delay);
    // Shows the progress ring at `progress` (0 to 1) until dismissed; a
    // repeated call moves the ring of the HUD on screen.
    static void showProgress(double progress, bool interaction);
    // Shows the progress ring with a status text until dismissed.
    static void showProgress(const std::optional<std::string>& text, double progress, bool interaction);
    // Fades the HUD out over 0.15 s.
    static void dismiss();
    // Takes the HUD away at once.
    static void remove();

    // The parts while shown (main thread; none while hidden).

    // The view over the window behind the box.
    const std::shared_ptr<ui::View>& viewBackground() const { return m_viewBackground; }
    // The box.
    const std::shared_ptr<ui::Toolbar>& toolbarHUD() const { return m_toolbarHUD; }
    // The status text.
    const std::shared_ptr<ui::Label>& labelStatus() const { return m_labelStatus; }
    // The progress ring.
    const std::shared_ptr<ProgressView>& viewProgress() const { return m_viewProgress; }
    // The indicator.
    const std::shared_ptr<ui::View>& viewAnimation() const { return m_viewAnimation; }
    // The animated icon.
    const std::shared_ptr<ui::View>& viewAnimatedIcon() const { return m_viewAnimatedIcon; }
    // The still image.
    const std::shared_ptr<ui::ImageView>& staticImageView() const { return m_staticImageView; }
    // Whether an auto-dismiss is pending.
    bool hasPendingTimer() const { return m_timer && m_timer->isValid(); }

    // The height of the keyboard on screen; 0 where the keyboard window classes do not exist.
    double keyboardHeight() const;

protected:
    ProgressHUD();

private:
    struct Appearance {
        AnimationType animationType = AnimationType::systemActivityIndicator;
        graphics::Color colorBackground;
        graphics::Color colorHUD;
        graphics::Color colorStatus;
        graphics::Color colorAnimation;
        graphics::Color colorProgress;
        graphics::Font fontStatus;
        graphics::Image imageSuccess;
        graphics::Image imageError;
    };
    static Appearance defaultAppearance();
    Appearance appearance() const;
    template <class Field> static Field read(Field Appearance::*field);
    template <class Field> static void write(Field Appearance::*field, const Field& value);

    // The show steps, in the order a show runs them.
    void registerObservers();
    void setupBackgroundView(bool interaction);
    void setupHUDBox();
    void setupStatusLabel(const std::optional<std::string>& text);
    void setupAnimationView();
    void setupAnimatedIconView(AnimatedIcon icon);
    void setupStaticImageView(const graphics::Image& image);
    void setupProgressView(double progress);
    void cancelTimer();
    void updateHUDSize();
    // Places the box above the keyboard (from a keyboard notification's end
    // frame and duration) or centred; the notification centre calls it as
    // "setupPosition:".
    void setupPosition(const ui::Notification* notification);
    void appear();
    void scheduleAutoDismiss(std::optional<double> delay);
    // Fades the box out, then tears down; the timer and dismiss() end here.
    void hideAnimated();
    // Removes every part and observer; the caller sets the visible level to 0.
    void tearDown();

    void prepare(const std::optional<std::string>& text, bool interaction);
    void finish(bool hide, std::optional<double> delay);
    void presentHUD(const std::optional<std::string>& text, std::optional<AnimatedIcon> icon,
                    const std::optional<graphics::Image>& staticImage, bool hide, bool interaction,
                    std::optional<double> delay);
    void removeNow();
    // The application's first window, or a new one that is never displayed.
    static std::shared_ptr<ui::Window> firstWindowOrNew();
    // Hides the content views other than `keep` from the box.
    void detachContentExcept(const ui::View* keep);

    static const ui::Installation setupPositionSelector;

    mutable std::mutex m_appearanceMutex;
    Appearance m_appearance;

    std::shared_ptr<ui::View> m_viewBackground;
    std::shared_ptr<ui::Toolbar> m_toolbarHUD;
    std::shared_ptr<ui::Label> m_labelStatus;
    std::shared_ptr<ProgressView> m_viewProgress;
    std::shared_ptr<ui::View> m_viewAnimation;
    std::shared_ptr<ui::View> m_viewAnimatedIcon;
    std::shared_ptr<ui::ImageView> m_staticImageView;
    std::unique_ptr<foundation::Timer> m_timer;
    // Counts shows and removals: a fade-out that one of them overtook does not
    // tear down what it set up.
    std::uint64_t m_presentation = 0;
    bool m_fadingOut = false;
};

} // namespace zel
