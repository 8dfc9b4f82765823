#pragma once

#include "platform/foundation/Export.h"
#include "platform/foundation/files/Bundle.h"
#include "platform/ui/runtime/Object.h"

#include <cstddef>
#include <expected>
#include <memory>
#include <string>
#include <vector>

namespace ui {

// Why an interface file could not be made into objects.
struct NibError {
    // The file was missing, unreadable as a nib, or named a class no one registered.
    enum class Kind { fileNotFound, malformed, unknownClass };
    // What went wrong.
    Kind kind;
    // A message for logs, naming the file and the place.
    std::string message;
};

// An interface file: "<name>.nib" in a bundle, describing objects to make
// (format in README.md beside this file). The file is read when the nib is
// instantiated, so a nib can be registered before its file is looked at.
//
//     auto nib = Nib::create("PlantCell");           // from the main bundle
//     auto objects = nib->instantiate();             // new objects each time
class PLATFORM_API Nib {
public:
    // Making the objects recurses once per level of subviews, so a file is
    // read only while it is small and nests its views at most this deep;
    // anything else is malformed.
    static constexpr std::size_t maximumFileSize = 1024 * 1024;
    // The deepest nesting of subviews a file may have.
    static constexpr std::size_t maximumViewDepth = 32;

    // A null bundle means the main bundle.
    static std::shared_ptr<Nib> create(std::string name,
                                       std::shared_ptr<foundation::Bundle> bundle = nullptr);

    // The file's name, without the ".nib" extension.
    const std::string& name() const { return m_name; }
    // The bundle the file is looked up in, as given (null: the main bundle).
    const std::shared_ptr<foundation::Bundle>& bundle() const { return m_bundle; }

    // The file's top-level objects, newly made, in file order. With an owner,
    // every object that names an "outlet" is handed to it through its
    // "set<Outlet>:" operation (SelectorTable); an owner without that
    // operation makes instantiation fail. Without an owner outlets are ignored.
    std::expected<std::vector<std::shared_ptr<Object>>, NibError>
    instantiate(const std::shared_ptr<Object>& owner = nullptr) const;

private:
    Nib(std::string name, std::shared_ptr<foundation::Bundle> bundle);

    std::string m_name;
    std::shared_ptr<foundation::Bundle> m_bundle;
};

} // namespace ui
