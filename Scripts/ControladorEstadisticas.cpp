/*
 * Shows the stored KVT points of the current mode as numbers and bars. Awake reads the values into
 * the members and Start writes them to the labels, so Awake must come first. The rows of
 * categorias() tie a category's name, value, label and bar together, and the constructor, Awake,
 * Start and SubirBarras all work through them.
 */
#include "Scripts/ControladorEstadisticas.hpp"

#include <algorithm>
#include <array>
#include <string_view>

#include "Scripts/Claves.hpp"
#include "Scripts/PuntosKVT.hpp"
#include "Scripts/Visibilidad.hpp"
#include "engine/core/App.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"

namespace quivela {

ControladorEstadisticas::ControladorEstadisticas() {
    field("KVTTotalText", KVTTotalText);
    // The scene's names are built from the row's: Memoria gives KVTMemoriaText and barraMemoria.
    // Renaming a row breaks that link.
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

// The array is made anew on each call, but its pointers lead to this object's members, so writing
// through a row changes the controller.
std::array<FilaKVT, 6> ControladorEstadisticas::categorias() {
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
    const auto valores =
        LeerKVTAcotados(store, PalabraModoPantallas(store.getInt(std::string(kDificultad), 0)));
    // Looked up by name because the orders differ: Memoria is row 1 here but index 4 in
    // kCategorias.
    for (auto& c : categorias()) *c.valor = valores[IndiceCategoria(c.nombre)];
    KVTTotalInt = MediaKVT(valores);

    const int m = store.getInt(std::string(kDificultad), 0);
    Mostrar(modoRelaxText, m == 1);
    // Any mode but 1 shows as Desafio, including the 0 of a setting never stored.
    Mostrar(modoDesafioText, m != 1);
    if (imagenDificultad) imagenDificultad->sprite = ImagenModo(m);
}

void ControladorEstadisticas::Start() {
    if (KVTTotalText) KVTTotalText->setText(std::to_string(KVTTotalInt));
    for (auto& c : categorias()) {
        if (*c.texto) (*c.texto)->setText(std::to_string(*c.valor) + "/1000");
        // Hidden until its bar stops, when the callback made in BarrasDeFilas shows it.
        Mostrar(*c.texto, false);
    }
    StartRoutine(SubirBarras());
}

engine::Routine ControladorEstadisticas::SubirBarras() {
    return SubirBarrasKVT(app().time(), BarrasDeFilas(categorias()));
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
