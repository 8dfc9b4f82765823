/*
 * Checks loading view objects from nib files, which are JSON documents written to a temporary
 * directory and read through a bundle. Each test writes a file with bundleWith, creates a Nib by
 * name and calls instantiate. That call returns either the top-level objects or an error with a
 * kind and a message naming the file. The cases cover properties and nested subviews, malformed
 * input, nesting and size bounds, a missing file, and application classes made known through the
 * shared class registry.
 */
#include "platform/ui/controls/label/Label.h"
#include "platform/ui/controls/nib/ClassRegistry.h"
#include "platform/ui/controls/nib/Nib.h"
#include "platform/ui/controls/table/TableViewCell.h"
#include "platform/ui/view/View.h"
#include "testing/TemporaryDirectory.h"

#include <gtest/gtest.h>
#include <string>
#include <utility>

namespace {

class NibFiles : public testing::Test {
protected:
    // Writes the contents to <name>.nib in the fixture's directory and opens a bundle on that
    // directory, so a nib of that name can be found.
    std::shared_ptr<foundation::Bundle> bundleWith(const std::string& name, std::string_view contents) {
        testing_support::writeTextFile(m_directory.path() / (name + ".nib"), contents);
        return foundation::Bundle::open(m_directory.path());
    }

private:
    // Lives as long as the fixture, so each test gets its own directory.
    testing_support::TemporaryDirectory m_directory;
};

TEST_F(NibFiles, InstantiatesRegisteredClassesWithTheirPropertiesAndSubviews) {
    // Each entry in "objects" names a class and may set a frame (four numbers), a tag, a
    // three-part background colour, an accessibility identifier and nested subviews.
    auto bundle = bundleWith("Card", R"({"objects": [
        {"class": "TableViewCell", "frame": [0, 0, 320, 56], "tag": 3, "backgroundColor": [1, 0, 0],
         "accessibilityIdentifier": "card",
         "subviews": [{"class": "Label", "frame": [16, 8, 100, 20], "tag": 1}]},
        {"class": "View"}]})");
    auto nib = ui::Nib::create("Card", bundle);
    auto objects = nib->instantiate();
    ASSERT_TRUE(objects.has_value()) << objects.error().message;
    ASSERT_EQ(objects->size(), 2u);
    auto cell = std::dynamic_pointer_cast<ui::TableViewCell>((*objects)[0]);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->frame(), (graphics::Rect{0, 0, 320, 56}));
    EXPECT_EQ(cell->tag(), 3);
    EXPECT_EQ(cell->backgroundColor(), graphics::Color(1, 0, 0));
    EXPECT_EQ(cell->accessibilityIdentifier(), "card");
    // The label is found through its tag, which shows subviews are built and added under their
    // parent.
    EXPECT_NE(std::dynamic_pointer_cast<ui::Label>(cell->viewWithTag(1)), nullptr);

    auto again = nib->instantiate();
    ASSERT_TRUE(again.has_value());
    // A second instantiate builds fresh objects rather than handing back the first ones.
    EXPECT_NE((*again)[0], (*objects)[0]) << "each instantiation makes new objects";
}

TEST_F(NibFiles, BadFilesFailWithTheirKind) {
    struct Case {
        const char* name;
        const char* contents;
        ui::NibError::Kind kind;
    };
    // Every shape error is malformed; only a class missing from the registry, at top level or as a
    // subview, is unknownClass.
    const std::vector<Case> cases = {
        {"not JSON", "{objects", ui::NibError::Kind::malformed},
        {"no list", R"({"views": []})", ui::NibError::Kind::malformed},
        {"no class", R"({"objects": [{"frame": [0, 0, 1, 1]}]})", ui::NibError::Kind::malformed},
        {"short frame", R"({"objects": [{"class": "View", "frame": [0, 0, 1]}]})",
         ui::NibError::Kind::malformed},
        {"text tag", R"({"objects": [{"class": "View", "tag": "one"}]})", ui::NibError::Kind::malformed},
        {"bad colour", R"({"objects": [{"class": "View", "backgroundColor": "red"}]})",
         ui::NibError::Kind::malformed},
        {"unknown class", R"({"objects": [{"class": "NoSuchView"}]})", ui::NibError::Kind::unknownClass},
        {"unknown subview class", R"({"objects": [{"class": "View", "subviews": [{"class": "Nope"}]}]})",
         ui::NibError::Kind::unknownClass},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // Every case writes to Broken.nib, so each error message must name that file.
        auto result = ui::Nib::create("Broken", bundleWith("Broken", testCase.contents))->instantiate();
        ASSERT_FALSE(result.has_value());
        EXPECT_EQ(result.error().kind, testCase.kind);
        EXPECT_NE(result.error().message.find("Broken.nib"), std::string::npos);
    }
}

// Views nested `depth` levels deep, each tagged with its level.
std::string nestedViews(std::size_t depth) {
    // For depth 2 this gives {"objects": [{"class": "View", "tag": 1, "subviews": [{"class":
    // "View", "tag": 2, "subviews": []}]}]}: one closing "]}" per level, then one for the objects
    // list.
    std::string text = R"({"objects": [)";
    for (std::size_t level = 1; level <= depth; ++level)
        text += R"({"class": "View", "tag": )" + std::to_string(level) + R"(, "subviews": [)";
    for (std::size_t level = 1; level <= depth; ++level)
        text += "]}";
    return text + "]}";
}

// Making the objects recurses once per level of subviews: a file nested
// deeper than the bound, or too large, is malformed before it is parsed.
TEST_F(NibFiles, DeepOrLargeFilesAreMalformed) {
    constexpr auto bound = ui::Nib::maximumViewDepth;
    // Exactly maximumViewDepth levels still loads, and the innermost view, tagged with the bound,
    // is found from the root.
    auto deepest = ui::Nib::create("Deep", bundleWith("Deep", nestedViews(bound)))->instantiate();
    ASSERT_TRUE(deepest.has_value()) << deepest.error().message;
    auto root = std::dynamic_pointer_cast<ui::View>(deepest->front());
    ASSERT_NE(root, nullptr);
    EXPECT_NE(root->viewWithTag(static_cast<long>(bound)), nullptr);

    // The padding is whitespace in front of a valid document, so only the total size, above
    // maximumFileSize, can make it fail.
    const std::string padded = std::string(ui::Nib::maximumFileSize, ' ') + R"({"objects": []})";
    for (const auto& [name, contents] :
         {std::pair{"one level too deep", nestedViews(bound + 1)},
          std::pair{"20 000 levels", nestedViews(20'000)}, std::pair{"larger than the bound", padded}}) {
        SCOPED_TRACE(name);
        auto result = ui::Nib::create("Hostile", bundleWith("Hostile", contents))->instantiate();
        // If instantiation succeeds, a default-constructed NibError is compared, so the checks
        // fail without calling error() on a success.
        const auto error = result ? ui::NibError{} : result.error();
        EXPECT_EQ(error.kind, ui::NibError::Kind::malformed);
        EXPECT_NE(error.message.find("Hostile.nib"), std::string::npos);
    }
}

TEST_F(NibFiles, MissingFileIsReportedWhenInstantiatedNotWhenCreated) {
    // The bundle holds only Other.nib; creating the nib does not report that, instantiate does.
    auto nib = ui::Nib::create("Absent", bundleWith("Other", R"({"objects": []})"));
    EXPECT_EQ(nib->name(), "Absent");
    auto result = nib->instantiate();
    ASSERT_FALSE(result.has_value());
    EXPECT_EQ(result.error().kind, ui::NibError::Kind::fileNotFound);
}

class GardenCell : public ui::TableViewCell {
public:
    static std::shared_ptr<GardenCell> create(const graphics::Rect& frame = {}) {
        return finish(adopt(new GardenCell), frame);
    }

protected:
    // Protected so cells are made only through create.
    GardenCell() = default;
};

TEST_F(NibFiles, ApplicationClassesAreFoundOnceRegistered) {
    auto bundle = bundleWith("Garden", R"({"objects": [{"class": "GardenCell"}]})");
    // Relies on no earlier test in the process having registered GardenCell, since the registry is
    // shared.
    EXPECT_FALSE(ui::ClassRegistry::shared().contains("GardenCell"));
    ui::ClassRegistry::shared().add<GardenCell>();
    // Once added, the class name in the file resolves to GardenCell.
    auto objects = ui::Nib::create("Garden", bundle)->instantiate();
    ASSERT_TRUE(objects.has_value());
    EXPECT_NE(std::dynamic_pointer_cast<GardenCell>(objects->front()), nullptr);
}

} // namespace
