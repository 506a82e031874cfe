/*
 * Builds store keys by joining fixed words with category, mode and game names, and finds
 * categories by a linear search of kCategorias. Readers and writers of a setting meet only through
 * the joined text, so changing a word or the order of the parts loses the values already saved.
 */
#include "Scripts/Claves.hpp"

#include <algorithm>

namespace quivela {

namespace {
// No separator goes between the parts; an empty mode word simply drops out, giving
// "KVTTotalMemoria".
std::string Unir(std::string_view a, std::string_view b, std::string_view c) {
    std::string s;
    s.reserve(a.size() + b.size() + c.size());
    s.append(a).append(b).append(c);
    return s;
}
}  // namespace

bool EsCategoria(std::string_view categoria) {
    return IndiceCategoria(categoria) < kCategorias.size();
}

// The match is exact, case included. A miss gives 6, one past the last index, so check it before
// using it as one.
std::size_t IndiceCategoria(std::string_view categoria) {
    return static_cast<std::size_t>(std::find(kCategorias.begin(), kCategorias.end(), categoria) -
                                    kCategorias.begin());
}

std::string PalabraModo(int modo) {
    if (modo == 1) return "Relax";
    if (modo == 2) return "Desafio";
    return "";
}

std::string ClaveKVTTotal(std::string_view categoria, std::string_view palabraModo) {
    return Unir("KVTTotal", categoria, palabraModo);
}

std::string ClaveKVTEntreno(std::string_view categoria, std::string_view palabraModo) {
    return Unir("KVTEntreno", categoria, palabraModo);
}

std::string ClaveNivelJuego(std::string_view palabraModo, std::string_view juego) {
    return Unir("NivelJuego", palabraModo, juego);
}

std::string ClaveRecord(std::string_view juego, std::string_view palabraModo) {
    return Unir(juego, "Record", palabraModo);
}

}  // namespace quivela
