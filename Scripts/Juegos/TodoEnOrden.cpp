#include "Scripts/Juegos/TodoEnOrden.hpp"

#include <algorithm>
#include <string>

#include "Scripts/Juegos/ColoresRespuesta.hpp"
#include "Scripts/Juegos/NivelesTodoEnOrden.hpp"
#include "Scripts/Juegos/Tablero.hpp"
#include "Scripts/Visibilidad.hpp"
#include "engine/core/App.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"

namespace quivela {

namespace {

constexpr float kEsperaDecision = 1.f;
constexpr float kEsperaSiguiente = 0.75f;
constexpr int kRondas = 5;
constexpr int kBotonesPorFila = 5;
constexpr engine::Vec2 kTamanoRespuesta{150, 150};
constexpr engine::Vec2 kTamanoMarca{60, 60};
constexpr engine::Color kBlanco{1, 1, 1, 1};
constexpr engine::Color kTinteAcierto{0, 1, 0, 0.3f};
constexpr char kMarcaAcierto[] = "Imagenes/Juegos/COMUN/Acierto";
constexpr char kMarcaFallo[] = "Imagenes/Juegos/COMUN/Fallo";

// The answer buttons of a row, in child order.
std::vector<engine::Node*> Botones(const engine::Handle<engine::Node>& fila) {
    std::vector<engine::Node*> botones;
    if (!fila) return botones;
    for (const auto& hijo : fila->children()) botones.push_back(hijo.get());
    return botones;
}

}  // namespace

TodoEnOrden::TodoEnOrden()
    : ControladorJuego({.nombre = "TodoEnOrden",
                        .reloj = std::nullopt,
                        .fallo = PoliticaFallo::SinPuntos,
                        .pausa = PoliticaPausa::TiempoEscalaCero}) {
    field("contenedorObjMemorizaIniciales", contenedorObjMemorizaIniciales);
    field("contenedorObjMemorizaRespuestas", contenedorObjMemorizaRespuestas);
    field("contenedorBotonesRespuestas1", contenedorBotonesRespuestas1);
    field("contenedorBotonesRespuestas2", contenedorBotonesRespuestas2);
    field("tituloMemoriza", tituloMemoriza);
    field("tituloPulsaLosObj", tituloPulsaLosObj);
    field("numObjetivosText", numObjetivosText);
    for (std::size_t k = 0; k < imagenesAciertoFallo.size(); ++k)
        field("imagenAciertoFallo" + std::to_string(k + 1), imagenesAciertoFallo[k]);
    method("ObjetoClicado", [this](const engine::MethodArgs& args) {
        if (args.sender) ObjetoClicado(*args.sender);
    });
    method("Acierto", [this] { Acierto(); });
    method("Fallo", [this] { Fallo(); });
    method("AcabarOSiguiente", [this] { AcabarOSiguiente(); });
}

void TodoEnOrden::InicioPropio() {
    listaObjetosTotalesInt = TodasLasImagenes();
    copiaListaObjetosTotalesInt.clear();
    slotRespuestaActual = 0;
}

// ---- Round set-up and show ----

void TodoEnOrden::RellenarJuegoInicial(int nivel) {
    const NivelTodoEnOrden fila = NivelDeTodoEnOrden(dificultadGeneral, nivel);
    numeroObjetosAMemorizar = fila.secuencia;
    numeroObjetosDiferentes = fila.diferentes;
    numeroFilasRespuestas = fila.filas;
    velocidadPasarObjetos = fila.fundido;
    puntosGanadosPorAcierto = PuntosDelNivel(fila.divisor);

    Mostrar(contenedorObjMemorizaRespuestas, false);
    Mostrar(tituloPulsaLosObj, false);
    Mostrar(tituloMemoriza, true);
    // Taps wait for the answer phase.
    EmpezarTransicion();

    const int botones = numeroFilasRespuestas == 1 ? kBotonesPorFila : 2 * kBotonesPorFila;
    SorteoRonda r =
        SortearRonda(app().random(), listaObjetosTotalesInt, copiaListaObjetosTotalesInt,
                     numeroObjetosDiferentes, numeroObjetosAMemorizar, botones);
    listaObjetosElegidos = std::move(r.elegidas);
    listaImagenesAMemorizar = std::move(r.secuencia);
    listaImagenesBotonesRespuestasTemp = std::move(r.botones);
    Escribir(numObjetivosText, std::to_string(numeroObjetosAMemorizar));

    std::vector<engine::Node*> todos = Botones(contenedorBotonesRespuestas1);
    if (numeroFilasRespuestas != 1)
        for (engine::Node* b : Botones(contenedorBotonesRespuestas2)) todos.push_back(b);
    for (std::size_t j = 0; j < todos.size() && j < listaImagenesBotonesRespuestasTemp.size(); ++j)
        if (auto* imagen = ImagenHija(*todos[j]))
            imagen->sprite = RutaImagenComun(listaImagenesBotonesRespuestasTemp[j]);

    respuesta_ = {};
    StartRoutine(MostrarImagenesAMemorizar(listaImagenesAMemorizar, velocidadPasarObjetos));
}

engine::Routine TodoEnOrden::MostrarImagenesAMemorizar(std::vector<int> secuencia,
                                                       float velocidad) {
    engine::Node* hueco = contenedorObjMemorizaIniciales.get();
    engine::Handle<engine::Image> imagen;
    if (hueco && hueco->child(0)) imagen = hueco->child(0)->getHandle<engine::Image>();
    for (int id : secuencia) {
        if (imagen) {
            imagen->sprite = RutaImagenComun(id);
            imagen->color = kBlanco;
        }
        for (float t = 0.f; t < velocidad;) {
            co_await engine::NextFrame{};
            t += app().time().deltaTime;
            if (imagen) imagen->color = {1, 1, 1, 1.f - std::min(1.f, t / velocidad)};
        }
    }
    Mostrar(contenedorObjMemorizaIniciales, false);
    Mostrar(tituloMemoriza, false);
    Mostrar(contenedorObjMemorizaRespuestas, true);
    Mostrar(tituloPulsaLosObj, true);
    MostrarFilas(true);
    respuesta_.Empezar(listaImagenesAMemorizar);
    AcabarTransicion();
    co_await engine::NextFrame{};
}

void TodoEnOrden::MostrarFilas(bool visibles) {
    Mostrar(contenedorBotonesRespuestas1, visibles);
    Mostrar(contenedorBotonesRespuestas2, visibles && numeroFilasRespuestas != 1);
}

// ---- Taps ----

// A tap counts only in the answer phase and inside the sequence.
void TodoEnOrden::ObjetoClicado(engine::Node& boton) {
    if (!jugando || !respuesta_.Abierta()) return;
    const engine::Image* dibujo = ImagenHija(boton);
    if (!dibujo || !contenedorObjMemorizaRespuestas) return;
    const std::string nombre = dibujo->spriteName();
    fallado = false;

    engine::Node& pieza = contenedorObjMemorizaRespuestas->node().createChild(nombre);
    auto& imagen = pieza.add<engine::Image>();
    imagen.sprite = kRutaImagenesComunes + nombre;
    imagen.raycastTarget = false;
    imagen.preserveAspect = true;
    pieza.rect().sizeDelta = kTamanoRespuesta;
    engine::Node& marca = pieza.createChild("Marca");
    auto& dibujoMarca = marca.add<engine::Image>();
    dibujoMarca.raycastTarget = false;
    marca.rect().anchorMin = marca.rect().anchorMax = {1, 1};
    marca.rect().sizeDelta = kTamanoMarca;

    const auto toque = respuesta_.Tocar(IdDeImagen(*dibujo));
    slotRespuestaActual = respuesta_.Posicion();
    if (toque == RespuestaSecuencia::Toque::Mal) {
        dibujoMarca.sprite = kMarcaFallo;
        fallado = true;
        EmpezarTransicion();
        MostrarFilas(false);
        Sonar("respuestaIncorrecta");
        Invoke("Fallo", kEsperaDecision);
        return;
    }
    dibujoMarca.sprite = kMarcaAcierto;
    Sonar("respuestaCorrecta");
    if (toque == RespuestaSecuencia::Toque::Completa) {
        EmpezarTransicion();
        MostrarFilas(false);
        Invoke("Acierto", kEsperaDecision);
    }
}

void TodoEnOrden::Acierto() {
    SumarPuntosAcierto();
    MarcarRonda(kMarcaAcierto, kTinteAcierto);
}

void TodoEnOrden::Fallo() {
    MarcarRonda(kMarcaFallo, kRojoFallo);
}

void TodoEnOrden::MarcarRonda(const char* marca, engine::Color tinte) {
    if (turnosJugados >= 0 && turnosJugados < kRondas)
        if (const auto& imagen = imagenesAciertoFallo[static_cast<std::size_t>(turnosJugados)])
            imagen->sprite = marca;
    ++turnosJugados;
    if (contenedorObjMemorizaRespuestas) contenedorObjMemorizaRespuestas->color = tinte;
    Invoke("AcabarOSiguiente", kEsperaSiguiente);
}

void TodoEnOrden::AcabarOSiguiente() {
    if (turnosJugados >= kRondas)
        AcabarJuego();
    else
        EmpezarNuevaRonda();
}

// The strip of the round is emptied (its pictures destroyed) before the next round's draws.
void TodoEnOrden::EmpezarNuevaRonda() {
    listaImagenesAMemorizar.clear();
    listaImagenesBotonesRespuestasTemp.clear();
    listaObjetosElegidos.clear();
    copiaListaObjetosTotalesInt = listaObjetosTotalesInt;
    slotRespuestaActual = 0;
    if (contenedorObjMemorizaRespuestas) {
        contenedorObjMemorizaRespuestas->color = kBlanco;
        VaciarContenedor(contenedorObjMemorizaRespuestas->node());
    }
    Mostrar(contenedorObjMemorizaRespuestas, false);
    Mostrar(contenedorObjMemorizaIniciales, true);
    MostrarFilas(false);
    AcabarTransicion();  // the decision's
    RellenarJuegoInicial(nivelJuego);
}

}  // namespace quivela
