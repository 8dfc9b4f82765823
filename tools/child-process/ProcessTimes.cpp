#include "tools/child-process/ProcessTimes.h"

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <unistd.h>

namespace childprocess {

std::optional<double> cpuMilliseconds(pid_t pid) {
    std::ifstream file("/proc/" + std::to_string(pid) + "/stat");
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // The fields after the command name, which may hold spaces, closed by the last ')'.
    const auto nameEnd = text.rfind(')');
    if (nameEnd == std::string::npos || nameEnd + 2 > text.size())
        return std::nullopt;
    std::istringstream fields(text.substr(nameEnd + 2));
    std::string field;
    long long ticks = 0;
    // utime and stime are fields 14 and 15; the state after the name is field 3.
    for (int index = 3; index <= 15; ++index) {
        if (!(fields >> field))
            return std::nullopt;
        if (index >= 14)
            ticks += std::stoll(field);
    }
    return static_cast<double>(ticks) * 1000.0 / static_cast<double>(::sysconf(_SC_CLK_TCK));
}

} // namespace childprocess
