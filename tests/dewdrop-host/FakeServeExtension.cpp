// An extension that answers `serve` as Dewdrop does, with a timeline whose
// policy is `after` the next whole second plus two: a host's reload can then
// be timed against a date known to the second. Each request is logged to
// $FAKE_EXTENSION_LOG as "<received, ns since the epoch> <policy date, s>".
// It draws a `render` as a picture of two colours taken from the entry's
// bytes, so another entry gives another picture.
#include "platform/graphics/Image.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

namespace {

// A picture of the widget's size in points at `scale`: the left half in one
// colour, the right in another, both opaque.
bool render(const std::string& entryFile, const std::string& out, double scale) {
    std::ifstream in(entryFile, std::ios::binary);
    std::ostringstream entry;
    entry << in.rdbuf();
    const std::size_t hash = std::hash<std::string>{}(entry.str());
    const int width = static_cast<int>(std::lround(160 * scale));
    const int height = static_cast<int>(std::lround(72 * scale));
    auto pixels = graphics::PixelBuffer::create(width, height);
    if (!pixels)
        return false;
    const std::uint32_t left = 0xff000000u | static_cast<std::uint32_t>(hash & 0xffffffu);
    const std::uint32_t right = 0xff000000u | static_cast<std::uint32_t>((hash >> 24) & 0xffffffu);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            pixels->setPixel(x, y, x < width / 2 ? left : right);
    }
    const auto image = graphics::Image::fromPixels(std::move(*pixels), scale);
    return image && image->writePNG(out).has_value();
}

} // namespace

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
        if (request.value("command", "") == "render") {
            if (!render(request.value("entry", ""), request.value("out", ""), request.value("scale", 1.0))) {
                std::cout << nlohmann::json{{"id", request["id"]}, {"error", "cannot draw"}}.dump()
                          << std::endl;
                continue;
            }
            result = nlohmann::json::object();
        }
        std::cout << nlohmann::json{{"id", request["id"]}, {"result", result}}.dump() << std::endl;
    }
}
