#include "backend/HTTP.h"

namespace dewdrop {

std::string methodName(HTTPMethod method) {
    switch (method) {
    case HTTPMethod::get:
        return "GET";
    case HTTPMethod::head:
        return "HEAD";
    case HTTPMethod::post:
        return "POST";
    case HTTPMethod::put:
        return "PUT";
    case HTTPMethod::patch:
        return "PATCH";
    case HTTPMethod::delete_:
        return "DELETE";
    case HTTPMethod::options:
        return "OPTIONS";
    case HTTPMethod::trace:
        return "TRACE";
    case HTTPMethod::connect:
        return "CONNECT";
    }
    return "GET";
}

ParameterEncoding encoding(HTTPMethod method) {
    return method == HTTPMethod::get ? ParameterEncoding::urlQuery : ParameterEncoding::jsonBody;
}

} // namespace dewdrop
