#include "Scripts/ControladorEstadisticas.hpp"

#include <array>
#include <string_view>

#include "Scripts/Claves.hpp"
#include "Scripts/PuntosKVT.hpp"
#include "Scripts/Visibilidad.hpp"
#include "engine/core/App.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"

namespace quivela {

namespace {
constexpr int kTope = 1000;
constexpr float kEscalaBarra = 1000.f;
constexpr float kVelocidadBarra = 500.f;  // points a second
// The order in which the values are read and capped.
constexpr std::array<std::string_view, 6> kOrdenLectura = {
    "Memoria", "Logica", "InteligenciaEspacial", "Calculo", "Reaccion", "Concentracion"};
}  // namespace

ControladorEstadisticas::ControladorEstadisticas() {
    field("KVTTotalText", KVTTotalText);
    for (auto& c : categorias()) {
        field(std::string("KVT") + c.nombre + "Text", *c.texto);
        field(std::string("barra") + c.nombre, *c.barra);
    }
    field("modoRelaxText", modoRelaxText);
    field("modoDesafioText", modoDesafioText);
    field("imagenDificultad", imagenDificultad);

    method("AtrasPanelEstadisticas", [this] { AtrasPanelEstadisticas(); });
    method("IrApanelGeneralDesdeResultadosIniciales",
           [this] { IrApanelGeneralDesdeResultadosIniciales(); });
    method("AbrirPanelExplicacionKVT", [this] { AbrirPanelExplicacionKVT(); });
}

std::array<ControladorEstadisticas::Categoria, 6> ControladorEstadisticas::categorias() {
    return {{
        {"Concentracion", &KVTConcentracionInt, &KVTConcentracionText, &barraConcentracion},
        {"Memoria", &KVTMemoriaInt, &KVTMemoriaText, &barraMemoria},
        {"Calculo", &KVTCalculoInt, &KVTCalculoText, &barraCalculo},
        {"InteligenciaEspacial", &KVTInteligenciaEspacialInt, &KVTInteligenciaEspacialText,
         &barraInteligenciaEspacial},
        {"Logica", &KVTLogicaInt, &KVTLogicaText, &barraLogica},
        {"Reaccion", &KVTReaccionInt, &KVTReaccionText, &barraReaccion},
    }};
}

void ControladorEstadisticas::Awake() {
    auto& store = app().store();
    const std::string modo = PalabraModoPantallas(store.getInt(std::string(kDificultad), 0));
    auto cats = categorias();
    for (std::string_view nombre : kOrdenLectura) {
        for (auto& c : cats) {
            if (nombre != c.nombre) continue;
            const std::string clave = ClaveKVTTotal(nombre, modo);
            *c.valor = store.getInt(clave, 0);
            if (*c.valor > kTope) {
                *c.valor = kTope;
                store.setInt(clave, kTope);
            }
        }
    }
    std::array<int, 6> valores{};
    for (std::size_t i = 0; i < cats.size(); ++i) valores[i] = *cats[i].valor;
    KVTTotalInt = MediaKVT(valores);

    const int m = store.getInt(std::string(kDificultad), 0);
    Mostrar(modoRelaxText, m == 1);
    Mostrar(modoDesafioText, m != 1);
    if (imagenDificultad) imagenDificultad->sprite = ImagenModo(m);
}

void ControladorEstadisticas::Start() {
    if (KVTTotalText) KVTTotalText->setText(std::to_string(KVTTotalInt));
    for (auto& c : categorias()) {
        if (*c.texto) (*c.texto)->setText(std::to_string(*c.valor) + "/1000");
        Mostrar(*c.texto, false);
    }
    StartRoutine(SubirBarras());
}

engine::Routine ControladorEstadisticas::SubirBarras() {
    for (auto& c : categorias()) {
        float x = 1.f;
        while (x < static_cast<float>(*c.valor)) {
            x += kVelocidadBarra * app().time().deltaTime;
            if (*c.barra) (*c.barra)->setFillAmount(x / kEscalaBarra);
            co_await engine::NextFrame{};
        }
        Mostrar(*c.texto, true);
    }
}

void ControladorEstadisticas::AtrasPanelEstadisticas() {
    app().loadScene("InicioGeneral");
}

void ControladorEstadisticas::IrApanelGeneralDesdeResultadosIniciales() {
    app().loadScene("InicioGeneral");
}

void ControladorEstadisticas::AbrirPanelExplicacionKVT() {
    app().loadScene("ExplicacionKVT");
}

}  // namespace quivela
