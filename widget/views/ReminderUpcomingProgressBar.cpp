/*
 * Draws the upcoming bar in three pieces side by side: a done part, a marker, and the rest. The
 * done part's width is the clamped fraction of the width that GeometryReader reports. The marker
 * is a connector joined to a ring with a drop. The rest takes whatever width remains.
 */
#include "widget/views/ReminderUpcomingProgressBar.h"

#include "platform/widgethost/view/Views.h"
#include "widget/strings/WidgetAssets.h"
#include "widget/views/RoundedCorner.h"
#include "widget/views/SmoothCorner.h"

#include <algorithm>

namespace dewdrop {

using namespace widgethost;

namespace {

constexpr double lowestFraction = 0.05;
constexpr double highestFraction = 0.8;
constexpr double barHeight = 8;
// Half of barHeight, so the rounded ends are full semicircles.
constexpr double cornerRadius = 4;

} // namespace

double ReminderUpcomingProgressBar::doneFraction(std::int64_t days, std::int64_t interval) {
    // The bar is shown for intervals above one day; a zero interval has no
    // meaningful fraction and shows the least.
    if (interval == 0)
        return lowestFraction;
    // Example: days 3 and interval 5 give 2/5 = 0.4. days 1 gives 0, raised to 0.05. days 10 gives
    // 1.8, lowered to 0.8.
    const double fraction = static_cast<double>(days - 1) / static_cast<double>(interval);
    return std::clamp(fraction, lowestFraction, highestFraction);
}

View ReminderUpcomingProgressBar::body() const {
    const double fraction = doneFraction(days, interval);
    // The fraction is computed once outside and captured by value, so the layout closure only
    // scales it by the offered width. For example, 0.4 of 120 points makes a 48-point done part.
    return GeometryReader([fraction](const GeometryProxy& proxy) {
        // The done part rounds only its left corners and the rest only its right ones, so together
        // they read as one bar rounded at both ends.
        View done = Rectangle()
                        .fill()
                        .clipShape(RoundedCorner(cornerRadius, graphics::RectCorner::topLeft |
                                                                   graphics::RectCorner::bottomLeft))
                        .frame(fraction * proxy.size.width, barHeight);
        View ring = Circle()
                        .stroke(graphics::Color::white(), StrokeStyle{.lineWidth = 4,
                                                                      .lineCap = LineCap::butt,
                                                                      .lineJoin = LineJoin::miter,
                                                                      .miterLimit = 10})
                        .frame(18, 18);
        View drop = Image(WidgetAssets::filledWaterDrop)
                        .resizable()
                        .accessibilityIdentifier(AccessibilityIdentifiers::progressBarIcon)
                        .frame(4.5, 6);
        // The negative spacing overlaps the connector with the ring so no seam shows. The ring and
        // drop are turned half a turn together.
        View marker = HStack(VerticalAlignment::center, -1.3,
                             {SmoothCorner(),
                              ZStack(Alignment::center(), {ring, drop}).rotationEffect(Angle::degrees(180))})
                          .frame(std::nullopt, proxy.size.height);
        // With no width given, the rest fills what the done part and marker leave.
        View rest = Rectangle()
                        .fill()
                        .clipShape(RoundedCorner(cornerRadius, graphics::RectCorner::topRight |
                                                                   graphics::RectCorner::bottomRight))
                        .frame(std::nullopt, barHeight);
        return HStack(VerticalAlignment::center, 0, {done, marker, rest});
    });
}

} // namespace dewdrop
