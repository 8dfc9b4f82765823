/*
 * Turns a decoding failure into one of two fixed user-facing messages and prints it.
 */
#include "zelutils/foundation/text/StringJson.h"

#include "platform/foundation/process/StandardOutput.h"

namespace zel::detail {

std::string localizedDescription(const foundation::DecodingError& error) {
    // Only missing keys or values get the "missing" wording; every other kind is reported as a
    // format problem.
    if (error.kind == foundation::DecodingError::Kind::keyNotFound ||
        error.kind == foundation::DecodingError::Kind::valueNotFound)
        return "The data couldn\u2019t be read because it is missing.";
    return "The data couldn\u2019t be read because it isn\u2019t in the correct format.";
}

void reportDecodingFailure(const foundation::DecodingError& error) {
    foundation::printLine(localizedDescription(error));
}

} // namespace zel::detail
