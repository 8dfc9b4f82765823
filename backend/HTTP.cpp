/*
 * Chooses where the provider puts parameters: the query string for GET, and a JSON body otherwise.
 */
#include "backend/HTTP.h"

namespace dewdrop {

net::ParameterEncoding encoding(net::HttpMethod method) {
    return method == net::HttpMethod::get ? net::ParameterEncoding::urlQuery
                                          : net::ParameterEncoding::jsonBody;
}

} // namespace dewdrop
