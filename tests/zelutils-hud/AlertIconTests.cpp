#include "platform/graphics/Image.h"
#include "zelutils/hud/AlertIcon.h"

#include <gtest/gtest.h>
#include <set>
#include <string>

// Every icon names a symbol the platform can draw, each a different one, so
// none of them falls back to the indicator on this platform.
TEST(AlertIcon, EveryIconHasItsOwnDrawableSymbol) {
    std::set<std::string> names;
    for (zel::AlertIcon icon : zel::allAlertIcons) {
        const std::string name(zel::symbolName(icon));
        SCOPED_TRACE(name);
        EXPECT_TRUE(names.insert(name).second);
        EXPECT_TRUE(graphics::Image::systemNamed(name));
    }
    EXPECT_EQ(zel::symbolName(zel::AlertIcon::heart), "heart.fill");
    EXPECT_EQ(zel::symbolName(zel::AlertIcon::exclamation), "exclamationmark.triangle.fill");
    EXPECT_EQ(zel::symbolName(zel::AlertIcon::search), "magnifyingglass");
}
