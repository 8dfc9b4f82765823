#include "platform/graphics/Image.h"
#include "platform/widgethost/host/WidgetBundleRunner.h"
#include "testing/MappedFiles.h"
#include "testing/TemporaryDirectory.h"
#include "widget/bundle/LockScreenWidgetBundle.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// The drawing stack and the backend module that holds it; the vector image
// decoder is a module of its own, loaded by the first vector image.
const char* const drawingLibraries[] = {"libcairo", "libpango", "libharfbuzz", "libgraphics_engine_cairo"};
const char* const vectorLibraries[] = {"librsvg", "libgraphics_engine_rsvg"};
// ICU with the two modules that open it: the widget's commands need none of
// it (the device's calendar is the C library's, text case is GLib's), although
// the program loads ZelUtils.
const char* const icuLibraries[] = {"libicuuc", "libicui18n", "libfoundation_engine_icu",
                                    "libzelutils_engine_icu"};

void expectNoIcu(const std::string& maps) {
    for (const char* library : icuLibraries)
        EXPECT_EQ(maps.find(library), std::string::npos) << library << " is mapped";
}

// Runs the extension's command line in this process, with a shared container
// of its own (no credential: the timeline has one entry without data and
// touches no network).
int runDewdrop(std::vector<std::string> arguments) {
    static testing_support::TemporaryDirectory data;
    testing_support::ScopedEnvironmentVariable container("XDG_DATA_HOME", data.path().c_str());
    arguments.insert(arguments.begin(), "Dewdrop");
    std::vector<char*> argv;
    for (auto& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    testing::internal::CaptureStdout();
    const int status = widgethost::WidgetBundleRunner::run(dewdrop::LockScreenWidgetBundle(),
                                                           static_cast<int>(argv.size() - 1), argv.data());
    const std::string output = testing::internal::GetCapturedStdout();
    EXPECT_NE(output.find("\"entries\""), std::string::npos) << output;
    return status;
}

TEST(DrawingIsolation, TimelineWithoutRenderingMapsNoDrawingLibrary) {
    for (const char* kind : {"lockScreenRectangularWidget", "lockScreenCircularWidget"})
        ASSERT_EQ(runDewdrop({"timeline", "--kind", kind}), 0);
    const std::string maps = testing_support::mappedFiles();
    ASSERT_NE(maps.find("libplatform_graphics.so"), std::string::npos) << "the graphics front is loaded";
    for (const char* library : drawingLibraries)
        EXPECT_EQ(maps.find(library), std::string::npos) << library << " is mapped";
    for (const char* library : vectorLibraries)
        EXPECT_EQ(maps.find(library), std::string::npos) << library << " is mapped";
    EXPECT_NE(maps.find("libZelUtils.so"), std::string::npos) << "the program loads ZelUtils";
    expectNoIcu(maps);
}

TEST(DrawingIsolation, RenderingTheTimelineMapsTheDrawingStack) {
    testing_support::TemporaryDirectory folder;
    const auto png = folder.path() / "rectangular.png";
    ASSERT_EQ(runDewdrop({"timeline", "--kind", "lockScreenRectangularWidget", "--render", png.string()}), 0);
    const std::string maps = testing_support::mappedFiles();
    for (const char* library : drawingLibraries)
        EXPECT_NE(maps.find(library), std::string::npos) << library << " is not mapped after a render";
    auto image = graphics::Image::readPNG(png);
    ASSERT_TRUE(image) << image.error();
    EXPECT_GT(image->pixelWidth(), 0);
    expectNoIcu(maps);

    // This bundle has no vector assets: the SVG decoder comes with the first symbol image.
    for (const char* library : vectorLibraries)
        EXPECT_EQ(maps.find(library), std::string::npos) << library << " is mapped before any vector image";
    ASSERT_TRUE(graphics::Image::systemNamed("checkmark"));
    const std::string withSymbol = testing_support::mappedFiles();
    for (const char* library : vectorLibraries)
        EXPECT_NE(withSymbol.find(library), std::string::npos) << library << " is not mapped after a symbol";
}

} // namespace
