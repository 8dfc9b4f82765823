/*
 * Turns a bundle's "<name>.nib" JSON file into objects. instantiate finds the file, reads it up to
 * a size limit and rejects nesting deeper than the view limit before parsing. It then builds each
 * entry of the "objects" list with makeObject. makeObject asks ClassRegistry for the class,
 * applies frame, tag, background colour and accessibility identifier to views, builds subviews
 * depth first and connects the object's outlet to the owner after its subviews. The first failure
 * returns a NibError; objects made so far are dropped, but outlets already handed to the owner
 * stay set.
 */
#include "platform/ui/controls/nib/Nib.h"

#include "platform/foundation/files/FileSystem.h"
#include "platform/foundation/formats/Json.h"
#include "platform/foundation/formats/JsonNesting.h"
#include "platform/ui/controls/nib/ClassRegistry.h"
#include "platform/ui/view/View.h"

#include <cctype>
#include <fmt/format.h>

namespace ui {

namespace {

using foundation::JsonValue;

// The JSON nesting of views `viewDepth` deep: the document and its list,
// then an object and its subview list per level, and an array (a frame, a
// colour) in the deepest object.
constexpr std::size_t jsonDepth(std::size_t viewDepth) {
    // For example, the limit of 32 view levels allows JSON nesting of 2 * 32 + 2 = 66.
    return 2 * viewDepth + 2;
}

std::unexpected<NibError> malformed(const std::string& nibName, const std::string& what) {
    return std::unexpected(NibError{NibError::Kind::malformed, nibName + ".nib: " + what});
}

std::optional<graphics::Color> colorFrom(const JsonValue& value) {
    // Three numbers mean an opaque colour, because alpha defaults to 1.0 below; any other array
    // length, or any non-number component, is rejected.
    if (!value.is_array() || (value.size() != 3 && value.size() != 4))
        return std::nullopt;
    for (const auto& component : value) {
        if (!component.is_number())
            return std::nullopt;
    }
    return graphics::Color(value[0].get<double>(), value[1].get<double>(), value[2].get<double>(),
                           value.size() == 4 ? value[3].get<double>() : 1.0);
}

// "avatar" is connected through "setAvatar:".
std::string outletSetter(const std::string& outlet) {
    std::string selector = "set" + outlet + ":";
    // The outlet's first letter sits at index 3 because "set" has three characters; connectOutlet
    // calls this only with a non-empty outlet. Casting to unsigned char keeps std::toupper defined
    // for bytes above 127.
    selector[3] = static_cast<char>(std::toupper(static_cast<unsigned char>(selector[3])));
    return selector;
}

std::expected<void, NibError> connectOutlet(const std::string& nibName, const JsonValue& node,
                                            const std::shared_ptr<Object>& object,
                                            const std::shared_ptr<Object>& owner) {
    auto outlet = node.find("outlet");
    if (outlet == node.end())
        return {};
    // The outlet is checked before the owner is, so a bad outlet makes the file malformed even
    // when it is instantiated without an owner.
    if (!outlet->is_string() || outlet->get<std::string>().empty())
        return malformed(nibName, "\"outlet\" is a non-empty text");
    if (!owner)
        return {};
    const auto selector = outletSetter(outlet->get<std::string>());
    // A false result from perform is reported as the owner lacking that outlet.
    if (!owner->perform(selector, {object}))
        return malformed(nibName,
                         "the owner " + owner->className() + " has no outlet " + outlet->get<std::string>());
    return {};
}

std::expected<std::shared_ptr<Object>, NibError> makeObject(const std::string& nibName, const JsonValue& node,
                                                            const std::shared_ptr<Object>& owner) {
    if (!node.is_object() || !node.contains("class") || !node["class"].is_string())
        return malformed(nibName, "every object needs a \"class\" text");
    const auto className = node["class"].get<std::string>();
    auto object = ClassRegistry::shared().make(className);
    if (!object)
        return std::unexpected(
            NibError{NibError::Kind::unknownClass, nibName + ".nib: unknown class " + className});
    auto view = std::dynamic_pointer_cast<View>(object);
    if (!view) {
        // A non-view may have only "class" and, optionally, "outlet". Any other key, including
        // ones that views accept, is malformed.
        if (node.size() > (node.contains("outlet") ? 2u : 1u))
            return malformed(nibName, className + " is not a view and takes no properties");
        if (auto connected = connectOutlet(nibName, node, object, owner); !connected)
            return std::unexpected(connected.error());
        return object;
    }
    if (auto frame = node.find("frame"); frame != node.end()) {
        if (!frame->is_array() || frame->size() != 4 ||
            !std::ranges::all_of(*frame, [](const JsonValue& value) { return value.is_number(); }))
            return malformed(nibName, "\"frame\" is [x, y, width, height]");
        view->setFrame({(*frame)[0].get<double>(), (*frame)[1].get<double>(), (*frame)[2].get<double>(),
                        (*frame)[3].get<double>()});
    }
    if (auto tag = node.find("tag"); tag != node.end()) {
        if (!tag->is_number_integer())
            return malformed(nibName, "\"tag\" is an integer");
        view->setTag(tag->get<long>());
    }
    if (auto color = node.find("backgroundColor"); color != node.end()) {
        auto parsed = colorFrom(*color);
        if (!parsed)
            return malformed(nibName, "\"backgroundColor\" is [red, green, blue(, alpha)] in 0...1");
        view->setBackgroundColor(parsed);
    }
    if (auto identifier = node.find("accessibilityIdentifier"); identifier != node.end()) {
        if (!identifier->is_string())
            return malformed(nibName, "\"accessibilityIdentifier\" is a text");
        view->setAccessibilityIdentifier(identifier->get<std::string>());
    }
    if (auto subviews = node.find("subviews"); subviews != node.end()) {
        if (!subviews->is_array())
            return malformed(nibName, "\"subviews\" is a list of objects");
        for (const auto& child : *subviews) {
            // Recursion depth follows the file's subview nesting, which instantiate bounds before
            // parsing.
            auto made = makeObject(nibName, child, owner);
            if (!made)
                return std::unexpected(made.error());
            auto subview = std::dynamic_pointer_cast<View>(*made);
            if (!subview)
                return malformed(nibName, "a subview must be a view");
            // Subviews are added in file order, each fully built, outlet included, before it is
            // added.
            view->addSubview(subview);
        }
    }
    // The view's outlet is connected after its subviews, so nested objects reach the owner before
    // the views that contain them.
    if (auto connected = connectOutlet(nibName, node, object, owner); !connected)
        return std::unexpected(connected.error());
    return object;
}

} // namespace

std::shared_ptr<Nib> Nib::create(std::string name, std::shared_ptr<foundation::Bundle> bundle) {
    // A null bundle is resolved to the main bundle once, here, so m_bundle holds the bundle that
    // is searched.
    return std::shared_ptr<Nib>(
        new Nib(std::move(name), bundle ? std::move(bundle) : foundation::Bundle::main()));
}

Nib::Nib(std::string name, std::shared_ptr<foundation::Bundle> bundle)
    : m_name(std::move(name))
    , m_bundle(std::move(bundle)) {}

std::expected<std::vector<std::shared_ptr<Object>>, NibError>
Nib::instantiate(const std::shared_ptr<Object>& owner) const {
    // A missing bundle or a missing resource both count as file not found.
    auto path = m_bundle ? m_bundle->pathForResource(m_name, "nib") : std::nullopt;
    if (!path)
        return std::unexpected(
            NibError{NibError::Kind::fileNotFound, "no interface file " + m_name + ".nib"});
    auto bytes = foundation::readRegularFile(*path, maximumFileSize);
    // Only a missing file is fileNotFound; any other read failure, such as an oversized or
    // non-regular file, is malformed.
    if (!bytes && bytes.error() == foundation::FileReadError::missing)
        return std::unexpected(
            NibError{NibError::Kind::fileNotFound, "no interface file " + m_name + ".nib"});
    if (!bytes)
        return malformed(m_name, fmt::format("not a regular file of at most {} bytes", maximumFileSize));
    const std::string_view text(reinterpret_cast<const char*>(bytes->data()), bytes->size());
    // Nesting is checked on the raw text, so the parser never sees a file that nests deeper than
    // the limit.
    if (foundation::Json::nestsDeeperThan(text, jsonDepth(maximumViewDepth)))
        return malformed(m_name, fmt::format("views nest deeper than {} levels", maximumViewDepth));
    auto document = foundation::Json::parse(text);
    // The top level must be an object whose "objects" entry is an array; other keys are ignored.
    if (!document || !document->is_object() || !document->contains("objects") ||
        !(*document)["objects"].is_array())
        return malformed(m_name, "expected a JSON object with an \"objects\" list");
    std::vector<std::shared_ptr<Object>> objects;
    // Each call makes new objects, so instantiating the same nib twice gives separate instances.
    for (const auto& node : (*document)["objects"]) {
        auto made = makeObject(m_name, node, owner);
        if (!made)
            return std::unexpected(made.error());
        objects.push_back(std::move(*made));
    }
    return objects;
}

} // namespace ui
