/*
 * Renders a decoding failure in a fixed textual form. The coding path is joined by commas, with
 * keys as written and indexes as "Index n", then wrapped in a context holding the explanation and
 * prefixed by the kind.
 */
#include "platform/foundation/formats/DecodingError.h"

namespace foundation {

std::string DecodingError::description() const {
    std::string path;
    for (const auto& key : codingPath) {
        if (!path.empty())
            path += ", ";
        if (const auto* name = std::get_if<std::string>(&key))
            path += *name;
        else
            path += "Index " + std::to_string(std::get<std::size_t>(key));
    }
    const std::string context =
        "Context(codingPath: [" + path + "], debugDescription: \"" + debugDescription + "\")";
    switch (kind) {
    case Kind::typeMismatch:
        return "typeMismatch(" + subject + ", " + context + ")";
    case Kind::keyNotFound:
        return "keyNotFound(" + subject + ", " + context + ")";
    case Kind::valueNotFound:
        return "valueNotFound(" + subject + ", " + context + ")";
    // dataCorrupted carries no subject, so its form is built after the switch.
    case Kind::dataCorrupted:
        break;
    }
    return "dataCorrupted(" + context + ")";
}

} // namespace foundation
