/*
 * Searches and prints a laid-out element tree. Every walk is pre-order, visiting an element before
 * its children, so results come in drawing order.
 */
#include "platform/widgethost/layout/Element.h"

#include <fmt/format.h>

namespace widgethost {

const Element* Element::find(std::string_view wanted) const {
    // The element is checked before its children, so it wins over them, and among duplicates the
    // first in pre-order is returned.
    if (identifier == wanted)
        return this;
    for (const auto& child : children) {
        if (const auto* found = child.find(wanted))
            return found;
    }
    return nullptr;
}

std::vector<const Element*> Element::findAll(const std::function<bool(const Element&)>& predicate) const {
    std::vector<const Element*> found;
    // Held in a std::function so the lambda can call itself; the starting element is tested too.
    std::function<void(const Element&)> visit = [&](const Element& element) {
        if (predicate(element))
            found.push_back(&element);
        for (const auto& child : element.children)
            visit(child);
    };
    visit(*this);
    return found;
}

std::vector<const Element*> Element::findAllOfKind(std::string_view wanted) const {
    return findAll([&](const Element& element) { return element.kind == wanted; });
}

std::vector<std::string> Element::texts() const {
    std::vector<std::string> result;
    for (const auto* element : findAllOfKind("text"))
        result.push_back(element->text);
    return result;
}

std::string Element::outline() const {
    std::string result;
    std::function<void(const Element&, int)> visit = [&](const Element& element, int depth) {
        // "{:{}}" pads an empty string to depth * 2 spaces, and {:g} drops trailing zeros, so a
        // text element one level down at 4,8 sized 60x12 starts "  text [4,8 60x12]".
        result +=
            fmt::format("{:{}}{} [{:g},{:g} {:g}x{:g}]", "", depth * 2, element.kind, element.frame.origin.x,
                        element.frame.origin.y, element.frame.size.width, element.frame.size.height);
        // Identifier, text and image name are appended only when they are non-empty.
        if (!element.identifier.empty())
            result += fmt::format(" #{}", element.identifier);
        if (!element.text.empty())
            result += fmt::format(" \"{}\"", element.text);
        if (!element.imageName.empty())
            result += fmt::format(" image:{}", element.imageName);
        result += '\n';
        for (const auto& child : element.children)
            visit(child, depth + 1);
    };
    visit(*this, 0);
    return result;
}

} // namespace widgethost
