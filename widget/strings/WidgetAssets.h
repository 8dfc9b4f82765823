#pragma once

namespace dewdrop {

// The image assets of the extension's bundle.
namespace WidgetAssets {
inline constexpr const char* clearWaterDrop = "clear-water-drop";
inline constexpr const char* filledWaterDrop = "filled-water-drop";
inline constexpr const char* addPlant = "add-plant";
inline constexpr const char* arrowForward = "arrow.forward";
} // namespace WidgetAssets

// The accessibility identifiers of the widget's elements, by which tests and
// assistive technologies find them.
namespace AccessibilityIdentifiers {
inline constexpr const char* contentIcon = "ContentView.icon";
inline constexpr const char* contentTitle = "ContentView.title";
inline constexpr const char* contentText = "ContentView.text";
inline constexpr const char* descriptionWaterDropIcon = "DescriptionView.waterDropIcon";
inline constexpr const char* descriptionPlantName = "DescriptionView.plantName";
inline constexpr const char* descriptionText = "DescriptionView.today.descriptionText";
inline constexpr const char* descriptionPrefix = "DescriptionView.prefix";
inline constexpr const char* descriptionArrowIcon = "DescriptionView.arrowIcon";
inline constexpr const char* descriptionSuffix = "DescriptionView.suffix";
inline constexpr const char* progressBarIcon = "ReminderUpcomingProgressBar.icon";
inline constexpr const char* addPlantIcon = "AddPlantView.icon";
inline constexpr const char* addPlantTitle = "AddPlantView.title";
} // namespace AccessibilityIdentifiers

} // namespace dewdrop
