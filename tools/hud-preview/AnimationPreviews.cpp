#include "AnimationPreviews.h"

#include "ContactSheet.h"
#include "platform/foundation/time/ManualClock.h"
#include "platform/ui/view/ActivityIndicatorView.h"
#include "zelutils/hud/AnimatedIconBuilder.h"
#include "zelutils/hud/IndicatorBuilder.h"
#include "zelutils/hud/ProgressView.h"

#include <cmath>
#include <fmt/format.h>
#include <stdexcept>

namespace hudpreview {

namespace {

using zel::AnimatedIcon;
using zel::AnimationType;

// The media time every subject is built at; frames count from it.
constexpr double buildTime = 100;
const graphics::Color inkColor = graphics::Color::systemGray();

struct IndicatorSheet {
    AnimationType type;
    const char* name;
    // One cycle, so the last frame matches the first.
    double cycle;
};

const IndicatorSheet indicators[] = {
    {AnimationType::systemActivityIndicator, "systemActivityIndicator", 1},
    {AnimationType::horizontalCirclesPulse, "horizontalCirclesPulse", 1},
    {AnimationType::lineScaling, "lineScaling", 1},
    {AnimationType::singleCirclePulse, "singleCirclePulse", 1},
    {AnimationType::multipleCirclePulse, "multipleCirclePulse", 1},
    {AnimationType::singleCircleScaleRipple, "singleCircleScaleRipple", 1},
    {AnimationType::multipleCircleScaleRipple, "multipleCircleScaleRipple", 1.25},
    {AnimationType::circleSpinFade, "circleSpinFade", 1},
    {AnimationType::lineSpinFade, "lineSpinFade", 1.2},
    {AnimationType::circleRotateChase, "circleRotateChase", 1.5},
    {AnimationType::circleStrokeSpin, "circleStrokeSpin", 1.7},
};

// The indicator in the HUD's 60 x 60 host, as the HUD builds it.
std::shared_ptr<ui::View> indicatorHost(AnimationType type) {
    auto host = ui::View::create({0, 0, 60, 60});
    if (type == AnimationType::systemActivityIndicator) {
        auto indicator = ui::ActivityIndicatorView::create(ui::ActivityIndicatorView::Style::large);
        indicator->setFrame(host->bounds());
        indicator->setColor(inkColor);
        indicator->startAnimating();
        indicator->setTransform(graphics::AffineTransform::scale(1.6, 1.6));
        host->addSubview(indicator);
        return host;
    }
    zel::buildIndicator(type, *host, inkColor);
    return host;
}

std::filesystem::path write(const ContactSheet& sheet, const std::filesystem::path& file) {
    if (auto written = sheet.render().writePNG(file); !written)
        throw std::runtime_error(fmt::format("cannot write {}: {}", file.string(), written.error()));
    return file;
}

int framesFor(double span, double step) {
    return static_cast<int>(std::lround(span / step)) + 1;
}

} // namespace

std::vector<std::filesystem::path> writeAnimationSheets(const std::filesystem::path& folder) {
    // Media time stands still while the sheets are drawn, one second after
    // the ring's first step.
    auto clock = foundation::ManualClock::create({}, std::chrono::seconds(static_cast<int>(buildTime) - 1));
    foundation::Clock::install(clock);
    std::vector<std::filesystem::path> written;

    // The ring as the HUD moves it from one value to the next: 0.4 set a
    // while ago, then 0.85 over the HUD's 0.2 s. (A step replaces the one
    // before, so one sheet shows one step.)
    auto ring = zel::ProgressView::create();
    ring->setColor(inkColor);
    ring->setFrame({0, 0, 70, 70});
    ring->setProgress(0.4, 0.2);
    clock->advance(std::chrono::seconds(1));
    ring->setProgress(0.85, 0.2);

    for (const IndicatorSheet& indicator : indicators) {
        const double step = indicator.cycle / 10;
        ContactSheet sheet{fmt::format("AnimationType.{}  ({:.2f} s cycle)", indicator.name, indicator.cycle),
                           indicatorHost(indicator.type), buildTime, step, framesFor(indicator.cycle, step)};
        written.push_back(write(sheet, folder / fmt::format("indicator-{}.png", indicator.name)));
    }

    const std::pair<AnimatedIcon, const char*> icons[] = {
        {AnimatedIcon::succeed, "succeed"}, {AnimatedIcon::failed, "failed"}, {AnimatedIcon::added, "added"}};
    for (const auto& [icon, name] : icons) {
        // As the HUD builds it while fading in: the first stroke starts 0.25 s late.
        auto host = ui::View::create({0, 0, 70, 70});
        zel::buildAnimatedIcon(icon, *host, inkColor, true);
        ContactSheet sheet{fmt::format("AnimatedIcon.{}  (shown while the HUD fades in)", name), host,
                           buildTime, 0.05, framesFor(0.7, 0.05)};
        written.push_back(write(sheet, folder / fmt::format("icon-{}.png", name)));
    }

    ContactSheet sheet{"ProgressView  (setProgress from 0.4 to 0.85, duration 0.2 s)", ring, buildTime, 0.025,
                       framesFor(0.3, 0.025)};
    written.push_back(write(sheet, folder / "progress-ring.png"));

    foundation::Clock::install(nullptr);
    return written;
}

} // namespace hudpreview
