#pragma once

#include "backend/HTTP.h"

#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace dewdrop {

// Which backend an endpoint belongs to; the address comes from the configuration.
enum class SylvoBaseUrl { sylvoAPI };

// Everything the API provider needs to send one backend request, and how it
// reads in the log. A concrete endpoint gives its path and method; the
// defaults add the base address, the common headers with the bearer
// credential, and no parameters. Every member is computed when read.
class Endpoint {
public:
    virtual ~Endpoint() = default;

    virtual SylvoBaseUrl baseUrl() const { return SylvoBaseUrl::sylvoAPI; }
    virtual std::string path() const = 0;
    virtual std::optional<net::Parameters> params() const { return std::nullopt; }
    // The base headers plus "Authorization: Bearer <credential>" when one is stored.
    virtual std::optional<net::HttpHeaders> headers() const;
    // The configured base address followed directly by `path()`; none when the
    // configuration has no text "awsBaseUrl".
    virtual std::optional<std::string> url() const;
    virtual net::HttpMethod method() const = 0;

    // "accept", "Cache-Control" and "App-Version", the same for every endpoint.
    std::optional<net::HttpHeaders> baseHeaders() const;
    // The log text: address, headers (the credential masked) and parameters.
    std::string description() const;
};

// The widget's one request.
class WidgetEndpointItem final : public Endpoint {
public:
    enum class Case { getWidgetData };

    static const WidgetEndpointItem getWidgetData;

    constexpr explicit WidgetEndpointItem(Case value)
        : m_case(value) {}
    Case value() const { return m_case; }

    std::string path() const override;
    net::HttpMethod method() const override;

    bool operator==(const WidgetEndpointItem& other) const { return m_case == other.m_case; }

private:
    Case m_case;
};

// The standard dictionary form of parameters: `["key": value, ...]`, "[:]" when empty.
std::string describeParameters(const std::optional<net::Parameters>& parameters);

} // namespace dewdrop

template <> struct std::hash<dewdrop::WidgetEndpointItem> {
    std::size_t operator()(const dewdrop::WidgetEndpointItem& item) const noexcept {
        return std::hash<int>()(static_cast<int>(item.value()));
    }
};
