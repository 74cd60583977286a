// Small pieces that request bodies are made of.
#pragma once

#include "foundation/net/json.h"

namespace vantor {

/// An object with one text: {"key":"value"}.
inline EngineString objectWith(const char* key, const EngineString& value) {
    return format(R"({"%s":"%s"})", key, jsonEscaped(value));
}

/// An array of whatever `write` makes of each element.
template <class Range, class Write>
EngineString arrayOf(const Range& elements, Write write) {
    EngineString body = "[";
    for (const auto& element : elements) {
        if (body.size() > 1)
            body += ',';
        body += write(element);
    }
    return body + "]";
}

} // namespace vantor
