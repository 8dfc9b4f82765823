/*
 * Gives backend endpoints their default behaviour: the URL from the configured base and the path,
 * the common headers plus the stored bearer credential, and a log description that masks that
 * credential. Every member reads the current ExtensionContext when called, so installing another
 * context changes later results.
 */
#include "backend/Endpoint.h"

#include "backend/ExtensionContext.h"
#include "platform/foundation/formats/Json.h"
#include "platform/foundation/process/StandardOutput.h"
#include "platform/foundation/text/SecretText.h"
#include "platform/net/AsciiText.h"

namespace dewdrop {

const WidgetEndpointItem WidgetEndpointItem::getWidgetData(WidgetEndpointItem::Case::getWidgetData);

std::string WidgetEndpointItem::path() const {
    return "plant/user/widget";
}

net::HttpMethod WidgetEndpointItem::method() const {
    return net::HttpMethod::get;
}

std::optional<net::HttpHeaders> Endpoint::baseHeaders() const {
    const auto version = ExtensionContext::current()->bundle->infoValue("CFBundleShortVersionString");
    // When the version entry is absent or not text, the header is still sent, with an empty value.
    const auto* text = version ? version->as<std::string>() : nullptr;
    return net::HttpHeaders{
        {"accept", "application/json"},
        {"Cache-Control", "no-cache"},
        {"App-Version", text ? *text : std::string()},
    };
}

std::optional<net::HttpHeaders> Endpoint::headers() const {
    auto headers = baseHeaders();
    auto credential = currentBearerCredential();
    if (!credential)
        return headers;
    if (!headers)
        headers.emplace();
    // The field is made in place, so that the request holds the only copy
    // of the credential left.
    std::string field = "Bearer ";
    field.reserve(field.size() + credential->size());
    field += *credential;
    foundation::wipeSecret(*credential);
    headers->update("Authorization", std::move(field));
    return headers;
}

std::optional<std::string> Endpoint::url() const {
    const auto base = ExtensionContext::current()->config->awsBaseUrl();
    if (!base)
        return std::nullopt;
    return *base + path();
}

namespace {

// Renders JSON in dictionary-literal style: strings are quoted, arrays become "[a, b]", objects
// become "["k": v]" with "[:]" when empty, null becomes "<null>", and other scalars keep their
// JSON text. For example, {"a":[1,"x"]} becomes ["a": [1, "x"]].
std::string describeValue(const foundation::JsonValue& value) {
    if (value.is_string())
        return foundation::debugQuoted(value.get<std::string>());
    if (value.is_array()) {
        std::string text = "[";
        for (std::size_t i = 0; i < value.size(); ++i)
            text += (i ? ", " : "") + describeValue(value[i]);
        return text + "]";
    }
    if (value.is_object()) {
        if (value.empty())
            return "[:]";
        std::string text = "[";
        for (auto it = value.begin(); it != value.end(); ++it)
            text += (it == value.begin() ? "" : ", ") + foundation::debugQuoted(it.key()) + ": " +
                    describeValue(it.value());
        return text + "]";
    }
    return value.is_null() ? "<null>" : value.dump();
}

} // namespace

std::string describeParameters(const std::optional<net::Parameters>& parameters) {
    // Parameters that are not an object, an array for instance, are shown as empty rather than
    // described.
    if (!parameters || parameters->empty() || !parameters->is_object())
        return "[:]";
    return describeValue(*parameters);
}

std::string Endpoint::description() const {
    std::string text = "\nURL: [" + std::string(net::name(method())) + "] " + url().value_or(std::string());
    text += "\nHEADERS: ";
    // Calls headers(), so the credential is read from the store again. Any header named
    // Authorization, in any letter case, shows the mask instead of its value.
    if (const auto all = headers()) {
        bool first = true;
        for (const auto& header : *all) {
            text +=
                (first ? "" : "\n") + header.name + ": " +
                (net::equalsIgnoringAsciiCase(header.name, "Authorization") ? std::string(authorizationMask)
                                                                            : header.value);
            first = false;
        }
    }
    text += "\nPARAMETERS: " + describeParameters(params());
    return text;
}

} // namespace dewdrop
