/*
 * Renders the two detail lines: body stacks firstLine over secondLine, leading-aligned, and a
 * trailing spacer pushes them left. Both lines branch on the same DescriptionType. firstLine also
 * reads the model's intervalDay to pick between the two upcoming layouts, while secondLine reads
 * the stored interval; from keeps the two equal.
 */
#include "widget/views/DescriptionView.h"

#include "platform/widgethost/view/Views.h"
#include "widget/strings/LockWidgetStrings.h"
#include "widget/strings/WidgetAssets.h"
#include "widget/views/ReminderUpcomingProgressBar.h"

namespace dewdrop {

using namespace widgethost;
using graphics::Color;

namespace {

// A prefix (left out when empty), an arrow and a suffix.
View detailRow(const std::string& prefix, const std::string& suffix) {
    // Prefix and suffix share this font so the row reads as one line.
    const Font font = Font::system(11, Font::Weight::regular);
    return HStack(VerticalAlignment::center, 3,
                  {prefix.empty() ? EmptyView()
                                  : Text(prefix)
                                        .font(font)
                                        .foregroundColor(Color::white())
                                        .accessibilityIdentifier(AccessibilityIdentifiers::descriptionPrefix),
                   Image(WidgetAssets::arrowForward)
                       .accessibilityIdentifier(AccessibilityIdentifiers::descriptionArrowIcon),
                   Text(suffix)
                       .font(font)
                       .foregroundColor(Color::white())
                       .accessibilityIdentifier(AccessibilityIdentifiers::descriptionSuffix)});
}

// Dimmed to 40% white at 12 points, unlike the brighter detail rows.
View statusText(const std::string& text) {
    return Text(text)
        .font(Font::system(12))
        .foregroundColor(Color::white().withAlphaComponent(0.4))
        .accessibilityIdentifier(AccessibilityIdentifiers::descriptionText);
}

} // namespace

// Lines sit 3 points apart for upcoming kinds and 7 points for the others.
View DescriptionView::body() const {
    return HStack(
        VerticalAlignment::center, std::nullopt,
        {VStack(HorizontalAlignment::leading, type.asUpcoming() ? 3 : 7, {firstLine(), secondLine()}),
         Spacer()});
}

View DescriptionView::firstLine() const {
    // Example: intervalDay 1, or a missing -1, shows the drop and plant name here. The second line
    // then shows nothing.
    if (type.asUpcoming() && viewModel.intervalDay <= 1) {
        View plant = HStack(VerticalAlignment::center, std::nullopt,
                            {Image(WidgetAssets::clearWaterDrop)
                                 .accessibilityIdentifier(AccessibilityIdentifiers::descriptionWaterDropIcon),
                             Text(viewModel.plantName)
                                 .font(Font::system(9, Font::Weight::bold))
                                 .foregroundColor(Color::white())
                                 .accessibilityIdentifier(AccessibilityIdentifiers::descriptionPlantName)});
        // The spacer above pushes the plant row to the bottom of its stack.
        return VStack(HorizontalAlignment::center, std::nullopt, {Spacer(), plant});
    }
    // Example: days 3 gives the "in" prefix, an arrow and atDay(3).
    if (const auto* upcoming = type.asUpcoming())
        return detailRow(LockWidgetStrings::in(), LockWidgetStrings::atDay(upcoming->days));
    if (type.asOverdue())
        return statusText(LockWidgetStrings::veryThirsty());
    return statusText(LockWidgetStrings::thirsty());
}

View DescriptionView::secondLine() const {
    if (const auto* upcoming = type.asUpcoming()) {
        // An interval of 2 or more gets the progress bar, 18 points tall. A shorter one leaves
        // this line empty, because the plant name already sits above.
        if (upcoming->interval > 1)
            return View(ReminderUpcomingProgressBar{upcoming->days, upcoming->interval})
                .frame(std::nullopt, 18);
        return EmptyView();
    }
    if (const auto* overdue = type.asOverdue())
        return detailRow(capitalized(LockWidgetStrings::overdue()), LockWidgetStrings::atDay(overdue->days));
    // The empty prefix drops the prefix text, leaving the arrow and the today string. Both today
    // and add-plant kinds land here.
    return detailRow("", LockWidgetStrings::today());
}

} // namespace dewdrop
