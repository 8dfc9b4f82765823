/*
 * Builds the reminder body: a heading row over the detail lines, with 12 points of padding on the
 * left and 8 on the other sides. The heading row and the detail lines read the same view model.
 * The detail lines also get a DescriptionType derived from that model, so both parts follow one
 * reminder type.
 */
#include "widget/views/ContentView.h"

#include "platform/widgethost/view/Views.h"
#include "widget/strings/LockWidgetStrings.h"
#include "widget/strings/WidgetAssets.h"
#include "widget/views/DescriptionView.h"

namespace dewdrop {

using namespace widgethost;
using graphics::Color;

namespace {

// The number of further plants, in a thin ring.
View countBadge(std::int64_t further) {
    // The count text is layered over a 17-point circle that is stroked at 20% white and filled
    // with clear, so only the ring shows.
    return ZStack(Alignment::center(), {Text(LockWidgetStrings::count(further))
                                            .font(Font::system(9, Font::Weight::bold))
                                            .foregroundColor(Color::white())
                                            .accessibilityIdentifier(AccessibilityIdentifiers::contentText),
                                        Circle()
                                            .strokeBorder(Color::white().withAlphaComponent(0.2),
                                                          StrokeStyle{.lineWidth = 1,
                                                                      .lineCap = LineCap::butt,
                                                                      .lineJoin = LineJoin::miter,
                                                                      .miterLimit = 10})
                                            .foregroundColor(Color::clear())
                                            .frame(17, 17)});
}

} // namespace

View ContentView::headingRow() const {
    const bool upcoming = viewModel.type == ReminderType::upcoming;
    // Only an upcoming reminder with intervalDay of 1 or less shows the upcoming string. A missing
    // interval (-1) counts as such. Any other reminder, including an upcoming one with a longer
    // interval, shows the plant name.
    const std::string& heading =
        upcoming && viewModel.intervalDay <= 1 ? LockWidgetStrings::upcoming() : viewModel.plantName;
    // The badge counts plants beyond the first: plantCount 1 gives 0 and no badge, and a capped 9
    // gives 8.
    const std::int64_t further = viewModel.plantCount - 1;
    // Upcoming reminders drop the icon and dim the heading to 40% white. The zero-width spacer
    // pushes the badge to the trailing edge.
    return HStack(VerticalAlignment::center, 5,
                  {upcoming ? EmptyView()
                            : Image(WidgetAssets::clearWaterDrop)
                                  .accessibilityIdentifier(AccessibilityIdentifiers::contentIcon),
                   Text(heading)
                       .font(Font::system(15, Font::Weight::regular))
                       .foregroundColor(upcoming ? Color::white().withAlphaComponent(0.4) : Color::white())
                       .accessibilityIdentifier(AccessibilityIdentifiers::contentTitle),
                   Spacer(0), further >= 1 ? countBadge(further) : EmptyView()});
}

View ContentView::body() const {
    return VStack(HorizontalAlignment::center, 0,
                  {headingRow(), DescriptionView{viewModel, DescriptionType::from(viewModel)}})
        .padding(graphics::EdgeInsets{.top = 8, .left = 12, .bottom = 8, .right = 8});
}

} // namespace dewdrop
