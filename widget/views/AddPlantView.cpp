/*
 * Lays out the add-plant invitation: the icon centred 8 points above a white, semibold 11-point
 * caption, each tagged with an accessibility identifier.
 */
#include "widget/views/AddPlantView.h"

#include "platform/widgethost/view/Views.h"
#include "widget/strings/LockWidgetStrings.h"
#include "widget/strings/WidgetAssets.h"

namespace dewdrop {

using namespace widgethost;

View AddPlantView::body() const {
    return VStack(
        HorizontalAlignment::center, 8,
        {Image(WidgetAssets::addPlant).accessibilityIdentifier(AccessibilityIdentifiers::addPlantIcon),
         Text(LockWidgetStrings::addPlants())
             .font(Font::system(11, Font::Weight::semibold))
             .foregroundColor(graphics::Color::white())
             .accessibilityIdentifier(AccessibilityIdentifiers::addPlantTitle)});
}

} // namespace dewdrop
