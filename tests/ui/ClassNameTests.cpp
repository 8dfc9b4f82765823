/*
 * Checks that simpleClassName drops the outer namespace of a class but keeps template arguments in
 * full and the names of enclosing classes, so distinct instantiations such as Shelf<int>::Row and
 * Shelf<double>::Row stay apart.
 */
#include "platform/ui/runtime/ClassName.h"

#include <gtest/gtest.h>

namespace garden {
class Plant {};
template <class T> class Pot {};
template <class T> struct Shelf {
    class Row {};
    template <class U> class Slot {};
};
} // namespace garden

namespace {
class Local {};
} // namespace

TEST(SimpleClassName, DropsNamespacesAndKeepsWhatTellsClassesApart) {
    struct Case {
        const std::type_info& type;
        const char* name;
    };
    // Arguments keep their namespaces, as in Pot<garden::Plant>.
    const Case cases[] = {
        {typeid(garden::Plant), "Plant"},
        {typeid(Local), "Local"},
        {typeid(garden::Pot<int>), "Pot<int>"},
        {typeid(garden::Pot<garden::Plant>), "Pot<garden::Plant>"},
        {typeid(garden::Shelf<int>::Row), "Shelf<int>::Row"},
        {typeid(garden::Shelf<double>::Row), "Shelf<double>::Row"},
        {typeid(garden::Shelf<int>::Slot<char>), "Shelf<int>::Slot<char>"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ui::simpleClassName(c.type), c.name);
}
