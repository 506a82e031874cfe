#include "Scripts/Juegos/Encuentrame.hpp"

#include <algorithm>
#include <string>

#include "Scripts/Juegos/ColoresRespuesta.hpp"
#include "Scripts/Juegos/NivelesEncuentrame.hpp"
#include "engine/core/App.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/LayoutGroup.hpp"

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

std::string RutaObjeto(int id) {
    return kRutaImagenesComunes + std::to_string(id);
}

// The id a picture shows (its sprite's name), or 0 when it shows none.
int IdDeSprite(const engine::Image& imagen) {
    if (imagen.sprite.empty()) return 0;
    try {
        return std::stoi(imagen.spriteName());
    } catch (...) {
        return 0;
    }
}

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
    listaObjetosElegidos.clear();
    copiaListaObjetosTotalesInt = listaObjetosTotalesInt;
    auto& random = app().random();
    for (int k = 0; k < numeroObjetosElegidos && !copiaListaObjetosTotalesInt.empty(); ++k) {
        const int i = random.range(0, static_cast<int>(copiaListaObjetosTotalesInt.size()));
        listaObjetosElegidos.push_back(copiaListaObjetosTotalesInt[i]);
        copiaListaObjetosTotalesInt.erase(copiaListaObjetosTotalesInt.begin() + i);
    }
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
    const int i = app().random().range(0, static_cast<int>(copiaListaObjetosTotalesInt.size()));
    const int id = copiaListaObjetosTotalesInt[i];
    copiaListaObjetosTotalesInt.erase(copiaListaObjetosTotalesInt.begin() + i);
    return id;
}

int Encuentrame::SorteoObjetoCentral() {
    if (listaObjetosElegidos.empty()) return objetoCentralOld;
    auto& random = app().random();
    const int cuenta = static_cast<int>(listaObjetosElegidos.size());
    int c = listaObjetosElegidos[random.range(0, cuenta)];
    while (c == objetoCentralOld && cuenta > 1) c = listaObjetosElegidos[random.range(0, cuenta)];
    objetoCentralOld = c;
    return c;
}

void Encuentrame::MostrarObjetoCentral() {
    objetoElegido = SorteoObjetoCentral();
    if (contenedorObjetoCentral) contenedorObjetoCentral->sprite = RutaObjeto(objetoElegido);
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
        engine::Node& carta = contenedorObjetosJuego->createChild("Carta");
        auto& fondo = carta.add<engine::Image>();
        fondo.sprite = kCartaVacia;
        auto& boton = carta.add<engine::Button>();
        boton.onClick = [this](engine::Node& pulsada) { ObjetoClicado(pulsada); };
        carta.rect().scale = {1, 1};
        engine::Node& objeto = carta.createChild("Objeto");
        auto& imagen = objeto.add<engine::Image>();
        imagen.sprite = RutaObjeto(listaObjetosElegidos[i]);
        imagen.raycastTarget = false;
        imagen.preserveAspect = true;
        objeto.rect().sizeDelta = {kLadoObjeto, kLadoObjeto};
        objeto.rect().scale = {1, 1};
        if (objetosCambiadosOrientacion)
            objeto.rect().rotation = static_cast<float>(random.range(0, 361));
    }
    AjustarTablero();
}

// Five columns up to 30 cards, six above; the board shrinks to fit its container.
void Encuentrame::AjustarTablero() {
    auto* rejilla = contenedorObjetosJuego->get<engine::LayoutGroup>();
    if (!rejilla) return;
    const int columnas = numeroObjetosPanel <= 30 ? 5 : 6;
    const int filas = (numeroObjetosPanel + columnas - 1) / columnas;
    rejilla->columns = columnas;
    const float ancho = columnas * rejilla->cellSize.x + (columnas - 1) * rejilla->spacing.x;
    const float alto = filas * rejilla->cellSize.y + (filas - 1) * rejilla->spacing.y;
    const engine::Rect area = contenedorObjetosJuego->worldRect();
    float escala = 1.f;
    if (ancho > 0 && alto > 0 && area.w > 0 && area.h > 0)
        escala = std::min({1.f, area.w / ancho, area.h / alto});
    contenedorObjetosJuego->rect().scale = {escala, escala};
    rejilla->layout();
}

void Encuentrame::RellenarPanelGrandeDeNuevo(int numeroObjetos) {
    numeroObjetosPanel = numeroObjetos;
    RellenarListaObjetosElegidos(numeroObjetos);
    if (contenedorObjetosJuego)
        for (const auto& carta : contenedorObjetosJuego->children()) {
            carta->setActive(false);  // out of the layout until it is gone
            carta->destroy();
        }
    cartasConAciertoPendiente_.clear();
    ConstruirCartas();
}

engine::Image* Encuentrame::ImagenDeCarta(engine::Node& carta) const {
    return carta.get<engine::Image>();
}

engine::Image* Encuentrame::ImagenDeObjeto(engine::Node& carta) const {
    engine::Node* objeto = carta.childCount() > 0 ? carta.child(0) : nullptr;
    return objeto ? objeto->get<engine::Image>() : nullptr;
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
    engine::Image* objeto = ImagenDeObjeto(carta);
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
    if (auto* fondo = ImagenDeCarta(carta)) fondo->color = kVerdeAcierto;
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
    if (auto* fondo = ImagenDeCarta(carta)) fondo->color = kRojoFallo;
    StartRoutine(QuitarRojoTrasFallo(carta.handle(), kEsperaFallo));
    RestarPuntosFallo();
}

// ---- Timed steps ----

engine::Routine Encuentrame::CambiarObjetoEnGrande(engine::Handle<engine::Node> carta,
                                                   float delayTime) {
    co_await engine::Wait{delayTime};
    if (!carta || carta->destroyPending()) co_return;
    QuitarPendiente(*carta);
    engine::Image* objeto = ImagenDeObjeto(*carta);
    if (!objeto) co_return;
    auto pos =
        std::find(listaObjetosElegidos.begin(), listaObjetosElegidos.end(), IdDeSprite(*objeto));
    if (pos != listaObjetosElegidos.end()) {
        const int nuevo = SacarUnNumeroMasDeListaCopia();
        if (nuevo != 0) {
            *pos = nuevo;
            objeto->sprite = RutaObjeto(nuevo);
        }
    }
    if (auto* fondo = ImagenDeCarta(*carta)) fondo->color = kBlanco;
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
                if (auto* objeto = ImagenDeObjeto(*carta))
                    objeto->sprite = RutaObjeto(listaObjetosElegidos[i]);
            if (auto* fondo = ImagenDeCarta(*carta)) fondo->color = kBlanco;
            ++i;
        }
    }
    MostrarObjetoCentral();
}

engine::Routine Encuentrame::QuitarImagen(engine::Handle<engine::Node> carta, float delayTime) {
    co_await engine::Wait{delayTime};
    if (!carta || carta->destroyPending()) co_return;
    QuitarPendiente(*carta);
    engine::Image* objeto = ImagenDeObjeto(*carta);
    if (!objeto) co_return;
    std::erase(listaObjetosElegidos, IdDeSprite(*objeto));
    objeto->sprite.clear();
    objeto->color = kTransparente;
    if (auto* fondo = ImagenDeCarta(*carta)) fondo->color = kTransparente;
    if (listaObjetosElegidos.empty())
        RellenarPanelGrandeDeNuevo(CartasTrasVaciar(numeroObjetosPanel));
    MostrarObjetoCentral();
}

engine::Routine Encuentrame::QuitarRojoTrasFallo(engine::Handle<engine::Node> carta,
                                                 float delayTime) {
    co_await engine::Wait{delayTime};
    if (!carta || carta->destroyPending()) co_return;
    // An emptied card stays invisible.
    engine::Image* objeto = ImagenDeObjeto(*carta);
    if (auto* fondo = ImagenDeCarta(*carta); fondo && objeto && !objeto->sprite.empty())
        fondo->color = kBlanco;
    if (cambiarObjetoTrasFallo) MostrarObjetoCentral();
}

}  // namespace quivela
