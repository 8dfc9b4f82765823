#include "platform/ui/runtime/ClassName.h"

#include "platform/foundation/Handle.h"

#include <cstdlib>
#include <cxxabi.h>
#include <string_view>
#include <vector>

namespace ui {

namespace {

// The scopes of a qualified name, split at the "::" that stand outside
// template arguments and parameter lists ("a::B<c::D>::E" gives "a", "B<c::D>", "E").
std::vector<std::string_view> scopes(std::string_view name) {
    std::vector<std::string_view> parts;
    int depth = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        if (c == '<' || c == '(')
            ++depth;
        else if (c == '>' || c == ')')
            --depth;
        else if (depth == 0 && c == ':' && i + 1 < name.size() && name[i + 1] == ':') {
            parts.push_back(name.substr(start, i - start));
            start = i + 2;
            ++i;
        }
    }
    parts.push_back(name.substr(start));
    return parts;
}

bool isTemplate(std::string_view scope) {
    return scope.ends_with('>');
}

} // namespace

std::string simpleClassName(const std::type_info& type) {
    int status = 0;
    const foundation::Handle<char, std::free> demangled{
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status)};
    const std::string name = status == 0 && demangled ? demangled.get() : type.name();
    const std::vector<std::string_view> parts = scopes(name);
    // A namespace is never a template: the scopes from the first template on
    // are classes, and they tell apart the classes nested in them.
    std::size_t first = parts.size() - 1;
    for (std::size_t i = 0; i + 1 < parts.size(); ++i) {
        if (isTemplate(parts[i])) {
            first = i;
            break;
        }
    }
    std::string simple(parts[first]);
    for (std::size_t i = first + 1; i < parts.size(); ++i)
        simple.append("::").append(parts[i]);
    return simple;
}

} // namespace ui
