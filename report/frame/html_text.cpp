/*
 * Both functions build their result in one pass over the bytes, so an ampersand brought in by a
 * replacement is not escaped again.
 */
#include "report/frame/html_text.h"

namespace vantrel {

std::string htmlText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        case '\'':
            out += "&#39;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

std::string htmlPathAddress(std::string_view path) {
    std::string address;
    address.reserve(path.size());
    for (char c : path) {
        switch (c) {
        case '%':
            address += "%25";
            break;
        case '#':
            address += "%23";
            break;
        case '?':
            address += "%3F";
            break;
        default:
            address += c;
        }
    }
    // Percent-encoding goes first and adds none of the characters htmlText replaces, so the passes
    // do not disturb each other: "a#1&b" becomes "a%231&b", then "a%231&amp;b".
    return htmlText(address);
}

} // namespace vantrel
