// A page's script message body as the web view screen takes it: the JSON
// text the page posted, parsed within the nesting limit, written back as the
// handler's bytes when it is an object, and decoded into a typed payload
// with a generic field (copied and compared, as an app does with it).
#include "FuzzInput.h"
#include "platform/foundation/formats/Json.h"

#include <cstdlib>
#include <optional>

namespace {

struct Note {
    std::string plant;
    std::optional<std::int64_t> amount;
    std::optional<foundation::JsonValue> extra;
    bool operator==(const Note&) const = default;
};

} // namespace

template <> struct foundation::JsonCoding<Note> {
    static constexpr auto fields = std::tuple{foundation::JsonField{"plant", &Note::plant},
                                              foundation::JsonField{"amount", &Note::amount},
                                              foundation::JsonField{"extra", &Note::extra}};
};

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto text = fuzzing::textOf(data, size);
    const auto body = foundation::Json::parse(text, /*allowFragments=*/true);
    if (!body || !body->is_object())
        return 0;
    std::optional<std::string> bytes;
    try {
        bytes = body->dump();
    } catch (const foundation::JsonValue::exception&) {
        return 0;
    }
    // What the handler gets must parse again to the same value.
    if (foundation::Json::parse(*bytes) != body)
        std::abort();
    if (auto note = foundation::Json::decode<Note>(*bytes)) {
        const Note copy = *note;
        if (!(copy == *note))
            std::abort();
    }
    return 0;
}
