/*
 * Reads the kernel's map text for a process whole, with pid 0 meaning this process, and answers
 * whether a name appears anywhere in it.
 */
#include "testing/MappedFiles.h"

#include <fstream>
#include <sstream>

namespace testing_support {

std::string mappedFiles(pid_t process) {
    const std::string path = process == 0 ? "/proc/self/maps" : "/proc/" + std::to_string(process) + "/maps";
    std::ifstream maps(path);
    std::ostringstream text;
    text << maps.rdbuf();
    return text.str();
}

bool isMapped(std::string_view name, pid_t process) {
    return mappedFiles(process).find(name) != std::string::npos;
}

} // namespace testing_support
