#pragma once
#include <array>
#include <string>
#include <string_view>

namespace quivela {

// Settings keys shared by several screens and games.
inline constexpr char kDificultad[] = "Dificultad";
inline constexpr char kSonidoActivado[] = "SonidoActivado";
inline constexpr char kMonedas[] = "Monedas";
inline constexpr char kNumeroRateo[] = "NumeroRateo";
inline constexpr char kRateado[] = "Rateado";
inline constexpr char kRateadoNO[] = "RateadoNO";
inline constexpr char kDatosInicialesCargados[] = "datosInicialesCargados";
inline constexpr char kFechaUltimaVezAbierto[] = "FechaUltimaVezAbierto";
inline constexpr char kEntrenando[] = "Entrenando";
inline constexpr char kUltimoJuegoEntrenamiento[] = "UltimoJuegoEntrenamiento";

// The six categories, in catalogue order.
inline constexpr std::array<std::string_view, 6> kCategorias{
    "Concentracion", "Calculo", "Logica", "InteligenciaEspacial", "Memoria", "Reaccion"};

bool EsCategoria(std::string_view categoria);
// Position of a category in kCategorias; kCategorias.size() for a name that is not one.
std::size_t IndiceCategoria(std::string_view categoria);

// 1 -> "Relax", 2 -> "Desafio", anything else -> "".
std::string PalabraModo(int modo);

// "KVTTotal" + categoria + palabraModo, e.g. "KVTTotalMemoriaRelax".
std::string ClaveKVTTotal(std::string_view categoria, std::string_view palabraModo);
// "KVTEntreno" + categoria + palabraModo.
std::string ClaveKVTEntreno(std::string_view categoria, std::string_view palabraModo);
// "NivelJuego" + palabraModo + juego, e.g. "NivelJuegoRelaxStop".
std::string ClaveNivelJuego(std::string_view palabraModo, std::string_view juego);
// juego + "Record" + palabraModo, e.g. "StopRecordDesafio".
std::string ClaveRecord(std::string_view juego, std::string_view palabraModo);

}  // namespace quivela
