#pragma once

#include "platform/foundation/formats/PropertyValue.h"

#include <cstdint>
#include <string>

// Property lists built to hurt a parser, small on disk and expensive to read.
namespace hostile {

// `levels` arrays, each the only item of the one outside it.
inline foundation::Data nestedXml(std::size_t levels) {
    std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\">";
    text.reserve(text.size() + levels * 15 + 8);
    for (std::size_t i = 0; i < levels; ++i)
        text += "<array>";
    for (std::size_t i = 0; i < levels; ++i)
        text += "</array>";
    text += "</plist>";
    return foundation::Data(text.begin(), text.end());
}

// A binary property list of `levels` arrays, object i holding `fanOut`
// references to object i + 1: one level of nesting per object, and with a
// fan-out of two a tree of 2^levels nodes made of a few bytes.
inline foundation::Data nestedBinary(std::uint32_t levels, std::uint8_t fanOut) {
    foundation::Data bytes{'b', 'p', 'l', 'i', 's', 't', '0', '0'};
    auto appendBigEndian = [&](std::uint64_t value, int size) {
        for (int shift = (size - 1) * 8; shift >= 0; shift -= 8)
            bytes.push_back(static_cast<std::uint8_t>(value >> shift));
    };
    std::vector<std::uint64_t> offsets;
    for (std::uint32_t object = 0; object <= levels; ++object) {
        offsets.push_back(bytes.size());
        const std::uint8_t count = object == levels ? 0 : fanOut;
        bytes.push_back(static_cast<std::uint8_t>(0xA0 | count));
        for (std::uint8_t i = 0; i < count; ++i)
            appendBigEndian(object + 1, 4);
    }
    const std::uint64_t tableOffset = bytes.size();
    for (auto offset : offsets)
        appendBigEndian(offset, 4);
    bytes.insert(bytes.end(), 6, 0);
    bytes.push_back(4); // offset size
    bytes.push_back(4); // reference size
    appendBigEndian(offsets.size(), 8);
    appendBigEndian(0, 8); // top object
    appendBigEndian(tableOffset, 8);
    return bytes;
}

} // namespace hostile
