/*
 * Creates and removes a unique temporary directory, sets an environment variable for a scope and
 * then restores it, and writes text files.
 */
#include "testing/TemporaryDirectory.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>

namespace testing_support {

TemporaryDirectory::TemporaryDirectory() {
    std::string pattern = (std::filesystem::temp_directory_path() / "dewdrop-test-XXXXXX").string();
    // mkdtemp replaces the trailing XXXXXX in the buffer itself, so `pattern` then holds the
    // created path.
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot create a temporary directory");
    m_path = pattern;
}

TemporaryDirectory::~TemporaryDirectory() {
    std::error_code error;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(m_path, error);
}

ScopedEnvironmentVariable::ScopedEnvironmentVariable(std::string name, const char* value)
    : m_name(std::move(name)) {
    // The previous value is copied before setenv or unsetenv run, since either may invalidate the
    // pointer getenv returned.
    if (const char* previous = std::getenv(m_name.c_str()))
        m_previous = previous;
    if (value)
        setenv(m_name.c_str(), value, 1);
    else
        unsetenv(m_name.c_str());
}

ScopedEnvironmentVariable::~ScopedEnvironmentVariable() {
    if (m_previous)
        setenv(m_name.c_str(), m_previous->c_str(), 1);
    else
        unsetenv(m_name.c_str());
}

void writeTextFile(const std::filesystem::path& path, std::string_view text) {
    std::filesystem::create_directories(path.parent_path());
    // Binary mode writes `text` byte for byte, with no line-ending translation.
    std::ofstream(path, std::ios::binary) << text;
}

} // namespace testing_support
