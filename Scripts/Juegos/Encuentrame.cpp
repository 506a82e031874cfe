#include "Scripts/Juegos/Encuentrame.hpp"

#include <algorithm>
#include <string>

#include "Scripts/Juegos/ColoresRespuesta.hpp"
#include "Scripts/Juegos/NivelesEncuentrame.hpp"
#include "Scripts/Juegos/Sorteos.hpp"
#include "Scripts/Juegos/Tablero.hpp"
#include "engine/core/App.hpp"

namespace quivela {

namespace {

constexpr int kObjetosTotales = 196;
constexpr int kMaximoCartas = 48;
constexpr float kEsperaAcierto = 0.25f;
constexpr float kEsperaFallo = 0.5f;
constexpr float kLadoObjeto = 160.f;
constexpr char kCartaVacia[] = "Imagenes/ccartavacia";

constexpr engine::Color kBlanco{1, 1, 1, 1};
constexpr engine::Color kTransparente{1, 1, 1, 0};

}  // namespace

Encuentrame::Encuentrame() : ControladorJuego({.nombre = "Encuentrame", .reloj = 60.f}) {
    field("contenedorObjetosJuego", contenedorObjetosJuego);
    field("contenedorObjetoCentral", contenedorObjetoCentral);
    method("CambiarTodosLosObjetos", [this] { CambiarTodosLosObjetos(); });
}

void Encuentrame::InicioPropio() {
    RellenarListasIntsObjetos(kObjetosTotales);
}

int Encuentrame::CartasTrasVaciar(int n) {
    if (n + 7 <= kMaximoCartas) return n + 7;
    if (n <= kMaximoCartas - 4) return n + 4;
    return n;
}

// ---- Picture lists ----

void Encuentrame::RellenarListasIntsObjetos(int numeroObjetosACrear) {
    listaObjetosTotalesInt.clear();
    copiaListaObjetosTotalesInt.clear();
    for (int id = 1; id <= numeroObjetosACrear; ++id) listaObjetosTotalesInt.push_back(id);
}

void Encuentrame::RellenarListaObjetosElegidos(int numeroObjetosElegidos) {
    SorteoDistinto(app().random(), listaObjetosTotalesInt, copiaListaObjetosTotalesInt,
                   listaObjetosElegidos, numeroObjetosElegidos);
}

// One random id out of the pool. An emptied pool is refilled first with the pictures that are
// not on the board, so a card change always finds a picture no card shows.
int Encuentrame::SacarUnNumeroMasDeListaCopia() {
    if (copiaListaObjetosTotalesInt.empty()) {
        for (int id : listaObjetosTotalesInt)
            if (std::find(listaObjetosElegidos.begin(), listaObjetosElegidos.end(), id) ==
                listaObjetosElegidos.end())
                copiaListaObjetosTotalesInt.push_back(id);
        if (copiaListaObjetosTotalesInt.empty()) return 0;
    }
    return TomarAlAzar(app().random(), copiaListaObjetosTotalesInt);
}

int Encuentrame::SorteoObjetoCentral() {
    if (listaObjetosElegidos.empty()) return objetoCentralOld;
    objetoCentralOld = ElementoSinRepetir(app().random(), listaObjetosElegidos, objetoCentralOld);
    return objetoCentralOld;
}

void Encuentrame::MostrarObjetoCentral() {
    objetoElegido = SorteoObjetoCentral();
    if (contenedorObjetoCentral) contenedorObjetoCentral->sprite = RutaImagenComun(objetoElegido);
}

// ---- Board ----

void Encuentrame::RellenarJuegoInicial(int nivel) {
    const NivelEncuentrame n = NivelDeEncuentrame(dificultadGeneral, nivel);
    puntosGanadosPorAcierto = PuntosDelNivel(n.divisor);
    numeroObjetosPanel = n.cartas;
    objetosCambiadosOrientacion = n.rotar;
    cambiarObjetoTrasClic = n.cambiarCarta;
    cambiarTodoObjetoTrasClic = n.cambiarTodo;
    cambiarObjetoTrasFallo = n.cambiarCentral;
    RellenarListaObjetosElegidos(numeroObjetosPanel);
    ConstruirCartas();
    MostrarObjetoCentral();
}

void Encuentrame::ConstruirCartas() {
    if (!contenedorObjetosJuego) return;
    auto& random = app().random();
    for (int i = 0; i < numeroObjetosPanel && i < static_cast<int>(listaObjetosElegidos.size());
         ++i) {
        DisenoCelda carta;
        carta.nombre = "Carta";
        carta.sprite = kCartaVacia;
        carta.imagen.emplace();
        carta.imagen->sprite = RutaImagenComun(listaObjetosElegidos[i]);
        carta.imagen->tamano = {kLadoObjeto, kLadoObjeto};
        if (objetosCambiadosOrientacion)
            carta.imagen->giro = static_cast<float>(random.range(0, 361));
        CrearCelda(*contenedorObjetosJuego, carta,
                   [this](engine::Node& pulsada) { ObjetoClicado(pulsada); });
    }
    // Five columns up to 30 cards, six above; the board shrinks to fit its container.
    AjustarRejilla(*contenedorObjetosJuego, numeroObjetosPanel, numeroObjetosPanel <= 30 ? 5 : 6);
}

void Encuentrame::RellenarPanelGrandeDeNuevo(int numeroObjetos) {
    numeroObjetosPanel = numeroObjetos;
    RellenarListaObjetosElegidos(numeroObjetos);
    if (contenedorObjetosJuego) VaciarContenedor(*contenedorObjetosJuego);
    cartasConAciertoPendiente_.clear();
    ConstruirCartas();
}

bool Encuentrame::AciertoPendiente(const engine::Node& carta) const {
    return std::any_of(cartasConAciertoPendiente_.begin(), cartasConAciertoPendiente_.end(),
                       [&](const auto& h) { return h.get() == &carta; });
}

void Encuentrame::QuitarPendiente(const engine::Node& carta) {
    std::erase_if(cartasConAciertoPendiente_,
                  [&](const auto& h) { return !h || h.get() == &carta; });
}

// ---- Taps ----

void Encuentrame::ObjetoClicado(engine::Node& carta) {
    if (!jugando || carta.destroyPending()) return;
    engine::Image* objeto = ImagenHija(carta);
    if (!objeto || objeto->sprite.empty()) return;
    // One hit, one step: a card waiting for its hit step ignores further taps.
    if (AciertoPendiente(carta)) return;
    if (objeto->spriteName() == std::to_string(objetoElegido))
        Acierto(carta);
    else
        Fallo(carta);
}

void Encuentrame::Acierto(engine::Node& carta) {
    Sonar("respuestaCorrecta");
    if (auto* fondo = ImagenPropia(carta)) fondo->color = kVerdeAcierto;
    cartasConAciertoPendiente_.push_back(carta.handle());
    if (cambiarObjetoTrasClic)
        StartRoutine(CambiarObjetoEnGrande(carta.handle(), kEsperaAcierto));
    else if (cambiarTodoObjetoTrasClic)
        Invoke("CambiarTodosLosObjetos", kEsperaAcierto);
    else
        StartRoutine(QuitarImagen(carta.handle(), kEsperaAcierto));
    SumarPuntosAcierto();
}

void Encuentrame::Fallo(engine::Node& carta) {
    Sonar("respuestaIncorrecta");
    if (auto* fondo = ImagenPropia(carta)) fondo->color = kRojoFallo;
    StartRoutine(QuitarRojoTrasFallo(carta.handle(), kEsperaFallo));
    RestarPuntosFallo();
}

// ---- Timed steps ----

engine::Routine Encuentrame::CambiarObjetoEnGrande(engine::Handle<engine::Node> carta,
                                                   float delayTime) {
    co_await engine::Wait{delayTime};
    if (!carta || carta->destroyPending()) co_return;
    QuitarPendiente(*carta);
    engine::Image* objeto = ImagenHija(*carta);
    if (!objeto) co_return;
    auto pos =
        std::find(listaObjetosElegidos.begin(), listaObjetosElegidos.end(), IdDeImagen(*objeto));
    if (pos != listaObjetosElegidos.end()) {
        const int nuevo = SacarUnNumeroMasDeListaCopia();
        if (nuevo != 0) {
            *pos = nuevo;
            objeto->sprite = RutaImagenComun(nuevo);
        }
    }
    if (auto* fondo = ImagenPropia(*carta)) fondo->color = kBlanco;
    MostrarObjetoCentral();
}

void Encuentrame::CambiarTodosLosObjetos() {
    cartasConAciertoPendiente_.clear();
    RellenarListaObjetosElegidos(numeroObjetosPanel);
    if (contenedorObjetosJuego) {
        std::size_t i = 0;
        for (const auto& carta : contenedorObjetosJuego->children()) {
            if (carta->destroyPending()) continue;
            if (i < listaObjetosElegidos.size())
                if (auto* objeto = ImagenHija(*carta))
                    objeto->sprite = RutaImagenComun(listaObjetosElegidos[i]);
            if (auto* fondo = ImagenPropia(*carta)) fondo->color = kBlanco;
            ++i;
        }
    }
    MostrarObjetoCentral();
}

engine::Routine Encuentrame::QuitarImagen(engine::Handle<engine::Node> carta, float delayTime) {
    co_await engine::Wait{delayTime};
    if (!carta || carta->destroyPending()) co_return;
    QuitarPendiente(*carta);
    engine::Image* objeto = ImagenHija(*carta);
    if (!objeto) co_return;
    std::erase(listaObjetosElegidos, IdDeImagen(*objeto));
    objeto->sprite.clear();
    objeto->color = kTransparente;
    if (auto* fondo = ImagenPropia(*carta)) fondo->color = kTransparente;
    if (listaObjetosElegidos.empty())
        RellenarPanelGrandeDeNuevo(CartasTrasVaciar(numeroObjetosPanel));
    MostrarObjetoCentral();
}

engine::Routine Encuentrame::QuitarRojoTrasFallo(engine::Handle<engine::Node> carta,
                                                 float delayTime) {
    co_await engine::Wait{delayTime};
    if (!carta || carta->destroyPending()) co_return;
    // An emptied card stays invisible.
    engine::Image* objeto = ImagenHija(*carta);
    if (auto* fondo = ImagenPropia(*carta); fondo && objeto && !objeto->sprite.empty())
        fondo->color = kBlanco;
    if (cambiarObjetoTrasFallo) MostrarObjetoCentral();
}

}  // namespace quivela
