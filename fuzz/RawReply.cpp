/*
 * Splits raw text into header lines, handed on with their line breaks, and a body, on a reply
 * whose status starts at 200.
 */
#include "RawReply.h"

HttpResponse RawReply::Parse(const std::string& text) {
    HttpResponse reply;
    reply.status = 200;
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find('\n', at);
        end = end == std::string::npos ? text.size() : end + 1;
        const std::string line = text.substr(at, end - at);
        at = end;
        if (line == "\n" || line == "\r\n") break;
        reply.ReadHeaderLine(line);
    }
    // Without an empty line `at` has reached the end of the text, and the body is empty.
    reply.body = text.substr(at);
    return reply;
}
