#pragma once
#include <charconv>
#include <optional>
#include <string_view>

namespace quivela {

// The whole number a label shows ("-12", "7"); none for the empty text or anything else.
inline std::optional<int> EnteroDeTexto(std::string_view texto) {
    int v = 0;
    const char* fin = texto.data() + texto.size();
    const auto [resto, error] = std::from_chars(texto.data(), fin, v);
    if (texto.empty() || error != std::errc{} || resto != fin) return std::nullopt;
    return v;
}

}  // namespace quivela
