// An extension that answers `serve` as Dewdrop does, with a timeline whose
// policy is `after` the next whole second plus two: a host's reload can then
// be timed against a date known to the second. Each request is logged to
// $FAKE_EXTENSION_LOG as "<received, ns since the epoch> <policy date, s>".
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <string>

int main(int argc, char** argv) {
    if (argc != 2 || std::string(argv[1]) != "serve")
        return 2;
    const char* logPath = std::getenv("FAKE_EXTENSION_LOG");
    for (std::string line; std::getline(std::cin, line);) {
        const auto received = std::chrono::system_clock::now();
        const auto request = nlohmann::json::parse(line, nullptr, false);
        if (!request.is_object())
            return 1;
        const auto now =
            std::chrono::duration_cast<std::chrono::seconds>(received.time_since_epoch()).count();
        const auto due = now + 3;
        const auto iso = [](long long seconds) {
            const std::time_t time = seconds;
            char text[32];
            std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", std::gmtime(&time));
            return std::string(text);
        };
        nlohmann::json result = nullptr;
        if (request.value("command", "") == "timeline") {
            result = {{"entries", {{{"date", iso(now)}, {"watering", nullptr}}}},
                      {"policy", {{"kind", "after"}, {"date", iso(due)}}}};
            if (logPath) {
                std::ofstream log(logPath, std::ios::app);
                log << std::chrono::duration_cast<std::chrono::nanoseconds>(received.time_since_epoch())
                           .count()
                    << ' ' << due << '\n';
            }
        }
        std::cout << nlohmann::json{{"id", request["id"]}, {"result", result}}.dump() << std::endl;
    }
}
