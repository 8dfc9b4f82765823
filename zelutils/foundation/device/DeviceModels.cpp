/*
 * Turns a hardware identifier into a marketing name by a linear search of a fixed table of
 * identifier and name pairs. When no entry matches, the identifier itself is returned. Simulator
 * identifiers are handled apart: the model they simulate is read from the process environment,
 * looked up in the same table and prefixed.
 */
#include "zelutils/foundation/device/DeviceModels.h"

#include "platform/foundation/process/Environment.h"

#include <array>
#include <string_view>

namespace zel::UIDevice {
namespace {

// One table entry; both views point at string literals, so every entry lives for the whole
// program.
struct Model {
    std::string_view identifier;
    std::string_view name;
};

// 92 identifiers onto 50 names; every identifier occurs once.
constexpr std::array<Model, 92> models{{
    {"iPod5,1", "iPod Touch 5"},
    {"iPod7,1", "iPod Touch 6"},
    {"iPhone3,1", "iPhone 4"},
    {"iPhone3,2", "iPhone 4"},
    {"iPhone3,3", "iPhone 4"},
    {"iPhone4,1", "iPhone 4s"},
    {"iPhone5,1", "iPhone 5"},
    {"iPhone5,2", "iPhone 5"},
    {"iPhone5,3", "iPhone 5c"},
    {"iPhone5,4", "iPhone 5c"},
    {"iPhone6,1", "iPhone 5s"},
    {"iPhone6,2", "iPhone 5s"},
    {"iPhone7,2", "iPhone 6"},
    {"iPhone7,1", "iPhone 6 Plus"},
    {"iPhone8,1", "iPhone 6s"},
    {"iPhone8,2", "iPhone 6s Plus"},
    {"iPhone9,1", "iPhone 7"},
    {"iPhone9,3", "iPhone 7"},
    {"iPhone9,2", "iPhone 7 Plus"},
    {"iPhone9,4", "iPhone 7 Plus"},
    {"iPhone8,4", "iPhone SE"},
    {"iPhone10,1", "iPhone 8"},
    {"iPhone10,4", "iPhone 8"},
    {"iPhone10,2", "iPhone 8 Plus"},
    {"iPhone10,5", "iPhone 8 Plus"},
    {"iPhone10,3", "iPhone X"},
    {"iPhone10,6", "iPhone X"},
    {"iPhone11,2", "iPhone XS"},
    {"iPhone11,4", "iPhone XS Max"},
    {"iPhone11,6", "iPhone XS Max"},
    {"iPhone11,8", "iPhone XR"},
    {"iPhone12,1", "iPhone 11"},
    {"iPhone12,3", "iPhone 11 Pro"},
    {"iPhone12,5", "iPhone 11 Pro Max"},
    {"iPhone12,8", "iPhone SE (2nd generation)"},
    {"iPhone13,1", "iPhone 12 mini"},
    {"iPhone13,2", "iPhone 12"},
    {"iPhone13,3", "iPhone 12 Pro"},
    {"iPhone13,4", "iPhone 12 Pro Max"},
    {"iPad2,1", "iPad 2"},
    {"iPad2,2", "iPad 2"},
    {"iPad2,3", "iPad 2"},
    {"iPad2,4", "iPad 2"},
    {"iPad3,1", "iPad 3"},
    {"iPad3,2", "iPad 3"},
    {"iPad3,3", "iPad 3"},
    {"iPad3,4", "iPad 4"},
    {"iPad3,5", "iPad 4"},
    {"iPad3,6", "iPad 4"},
    {"iPad4,1", "iPad Air"},
    {"iPad4,2", "iPad Air"},
    {"iPad4,3", "iPad Air"},
    {"iPad5,3", "iPad Air 2"},
    {"iPad5,4", "iPad Air 2"},
    {"iPad6,11", "iPad 5"},
    {"iPad6,12", "iPad 5"},
    {"iPad7,5", "iPad 6"},
    {"iPad7,6", "iPad 6"},
    {"iPad11,4", "iPad Air (3rd generation)"},
    {"iPad11,5", "iPad Air (3rd generation)"},
    {"iPad2,5", "iPad Mini"},
    {"iPad2,6", "iPad Mini"},
    {"iPad2,7", "iPad Mini"},
    {"iPad4,4", "iPad Mini 2"},
    {"iPad4,5", "iPad Mini 2"},
    {"iPad4,6", "iPad Mini 2"},
    {"iPad4,7", "iPad Mini 3"},
    {"iPad4,8", "iPad Mini 3"},
    {"iPad4,9", "iPad Mini 3"},
    {"iPad5,1", "iPad Mini 4"},
    {"iPad5,2", "iPad Mini 4"},
    {"iPad11,1", "iPad Mini 5"},
    {"iPad11,2", "iPad Mini 5"},
    {"iPad6,3", "iPad Pro (9.7-inch)"},
    {"iPad6,4", "iPad Pro (9.7-inch)"},
    {"iPad6,7", "iPad Pro (12.9-inch)"},
    {"iPad6,8", "iPad Pro (12.9-inch)"},
    {"iPad7,1", "iPad Pro (12.9-inch) (2nd generation)"},
    {"iPad7,2", "iPad Pro (12.9-inch) (2nd generation)"},
    {"iPad7,3", "iPad Pro (10.5-inch)"},
    {"iPad7,4", "iPad Pro (10.5-inch)"},
    {"iPad8,1", "iPad Pro (11-inch)"},
    {"iPad8,2", "iPad Pro (11-inch)"},
    {"iPad8,3", "iPad Pro (11-inch)"},
    {"iPad8,4", "iPad Pro (11-inch)"},
    {"iPad8,5", "iPad Pro (12.9-inch) (3rd generation)"},
    {"iPad8,6", "iPad Pro (12.9-inch) (3rd generation)"},
    {"iPad8,7", "iPad Pro (12.9-inch) (3rd generation)"},
    {"iPad8,8", "iPad Pro (12.9-inch) (3rd generation)"},
    {"AppleTV5,3", "Apple TV"},
    {"AppleTV6,2", "Apple TV 4K"},
    {"AudioAccessory1,1", "HomePod"},
}};

// Linear search where the first match wins, and since each identifier occurs once, table order
// does not matter. Comparison is exact and case-sensitive, so "iphone12,1" finds nothing.
std::string tableName(const std::string& identifier) {
    for (const auto& model : models)
        if (model.identifier == identifier)
            return std::string(model.name);
    // An identifier the table lacks comes back as it is, so the caller always gets some text,
    // possibly empty.
    return identifier;
}

} // namespace

// Only the two exact identifiers "i386" and "x86_64" count as a simulator; any other identifier,
// "arm64" included, goes straight to the table.
std::string modelName(const std::string& identifier) {
    // Example: with SIMULATOR_MODEL_IDENTIFIER set to "iPhone12,1" a simulator gives "Simulator
    // iPhone 11". With it unset the result is "Simulator iOS", since "iOS" is not in the table and
    // returns unchanged.
    if (identifier != "i386" && identifier != "x86_64")
        return tableName(identifier);
    // The simulated model is looked up in the table only: a variable that
    // names a simulator again must not send the lookup round in circles.
    return "Simulator " +
           tableName(foundation::environmentValue("SIMULATOR_MODEL_IDENTIFIER").value_or("iOS"));
}

} // namespace zel::UIDevice
