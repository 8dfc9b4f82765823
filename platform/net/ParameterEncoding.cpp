/*
 * Puts a JSON object of parameters into a request, either as a JSON body or as form-style text.
 * The form path flattens nested objects and arrays recursively into bracketed keys, escapes each
 * key and value, and joins the pairs with '&'. encode appends that text to the URL for GET, HEAD,
 * DELETE or a request without a method, and sends it as the body for any other method. Failures
 * come back as SessionError values, not exceptions.
 */
#include "platform/net/ParameterEncoding.h"

#include "platform/foundation/formats/Url.h"

#include <nlohmann/json.hpp>
#include <string_view>

namespace net {

namespace {

// Unreserved characters plus "?" and "/", which RFC 3986 allows unescaped in
// a query; every delimiter that could split a key or a value is escaped.
std::string escape(std::string_view text) {
    // '=' and '&' are not allowed through, so a value holding '&' becomes %26 and cannot split a
    // pair.
    constexpr std::string_view allowed = "-._~/?";
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string escaped;
    // Iterating as unsigned char keeps c >> 4 in 0 to 15 for high bytes.
    for (unsigned char c : text) {
        bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                     allowed.find(static_cast<char>(c)) != std::string_view::npos;
        if (plain) {
            escaped += static_cast<char>(c);
        } else {
            escaped += '%';
            // Example: a space (0x20) becomes "%20", and the UTF-8 bytes C3 A9 become "%C3%A9".
            escaped += hex[c >> 4];
            escaped += hex[c & 0x0F];
        }
    }
    return escaped;
}

void appendComponents(std::vector<std::string>& components, const std::string& key,
                      const nlohmann::json& value) {
    switch (value.type()) {
    case nlohmann::json::value_t::object:
        for (const auto& [nestedKey, nestedValue] : value.items())
            appendComponents(components, key + "[" + nestedKey + "]", nestedValue);
        break;
    case nlohmann::json::value_t::array:
        // {"ids":["x","y"]} gives "ids%5B%5D=x&ids%5B%5D=y"; an empty array or object adds no pair
        // at all.
        for (const auto& element : value)
            appendComponents(components, key + "[]", element);
        break;
    case nlohmann::json::value_t::boolean:
        components.push_back(escape(key) + "=" + (value.get<bool>() ? "1" : "0"));
        break;
    case nlohmann::json::value_t::string:
        components.push_back(escape(key) + "=" + escape(value.get<std::string>()));
        break;
    case nlohmann::json::value_t::null:
        // null gives the key with an empty value: "key=".
        components.push_back(escape(key) + "=");
        break;
    default:
        // Numbers go in as their JSON text, so 1.5 becomes "1.5".
        components.push_back(escape(key) + "=" + escape(value.dump()));
        break;
    }
}

std::string query(const Parameters& parameters) {
    // nlohmann keeps object keys sorted, which gives the sorted query order.
    std::vector<std::string> components;
    // items() on an object yields its keys in sorted order, which fixes the order of the pairs.
    for (const auto& [key, value] : parameters.items())
        appendComponents(components, key, value);
    std::string text;
    for (const auto& component : components) {
        if (!text.empty())
            text += '&';
        text += component;
    }
    return text;
}

bool encodesIntoUrl(const std::optional<HttpMethod>& method) {
    // A request without a method counts as GET.
    HttpMethod effective = method.value_or(HttpMethod::get);
    return effective == HttpMethod::get || effective == HttpMethod::head || effective == HttpMethod::delete_;
}

} // namespace

std::expected<UrlRequest, SessionError> encode(ParameterEncoding encoding, UrlRequest request,
                                               const std::optional<Parameters>& parameters) {
    if (!parameters)
        return request;
    // Arrays and scalars are refused; only an object names its parameters.
    if (!parameters->is_object())
        return std::unexpected(SessionError::parameterEncodingFailed("parameters are not a JSON object"));

    if (encoding == ParameterEncoding::jsonBody) {
        try {
            // dump throws for a string that is not valid UTF-8; the throw is turned into an
            // encoding failure.
            request.body = parameters->dump();
        } catch (const nlohmann::json::exception& error) {
            return std::unexpected(SessionError::parameterEncodingFailed(error.what()));
        }
        // A Content-Type the caller already set is kept.
        if (!request.headers.value("Content-Type"))
            request.headers.update("Content-Type", "application/json");
        return request;
    }

    if (encodesIntoUrl(request.method)) {
        // The URL is checked even when there are no parameters, so an unparsable URL fails either
        // way.
        auto url = request.url ? foundation::Url::parse(*request.url) : std::nullopt;
        if (!url)
            return std::unexpected(SessionError::invalidUrl(request.url.value_or("")));
        if (parameters->empty())
            return request;
        // Every byte of the query is escaped but "/" and "?", which a query carries.
        request.url = url->appendingQuery(query(*parameters))->absoluteString();
        return request;
    }
    // For POST and the like, an empty object still gives an empty body and the form Content-Type.
    if (!request.headers.value("Content-Type"))
        request.headers.update("Content-Type", "application/x-www-form-urlencoded; charset=utf-8");
    request.body = query(*parameters);
    return request;
}

} // namespace net
