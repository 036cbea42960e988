#pragma once

#include <string>

#include "platform/services/HttpClient.h"

// A reply as it comes over the wire, for the reply targets: a status line
// and header lines up to the first empty line, then the body. Each line goes
// through the client's own header reading; the request itself succeeded.
struct RawReply {
    static HttpResponse Parse(const std::string& text);
};
