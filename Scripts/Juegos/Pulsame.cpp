/*
 * Fills the squares of a fixed board with short-lived objects by switching child images on and
 * off, so no node is made or destroyed here. Level set-up starts a repeating call that draws a
 * square and a kind, then hands the image to a routine that fades it in and out. The image's
 * active flag tells whether the square is taken, and its sprite name tells a tap what it hit.
 * Fades are held per object image and flashes per square, so a flash can go on while a new object
 * comes up there.
 */
#include "Scripts/Juegos/Pulsame.hpp"

#include <string>

#include "Scripts/Juegos/Flujo/ColoresRespuesta.hpp"
#include "Scripts/Juegos/Piezas/Fundido.hpp"
#include "Scripts/Juegos/Pulsame/NivelesPulsame.hpp"
#include "engine/core/App.hpp"
#include "engine/core/Random.hpp"

namespace quivela {

namespace {
constexpr char kRutaObjetos[] = "Imagenes/Juegos/Pulsame/";
constexpr float kDestello = 0.25f;  // the green flash of a hit square
}  // namespace

Pulsame::Pulsame() : ControladorJuego({.nombre = "Pulsame", .reloj = 40.f}) {
    field("contenedorCuadrados", contenedorCuadrados);
    // InvokeRepeating in RellenarJuegoInicial asks for this method by the same string, so the two
    // must change together.
    method("RellenarUnSoloObjeto", [this] { RellenarUnSoloObjeto(); });
    method("ObjetoClicado", [this](const engine::MethodArgs& a) {
        if (a.sender) ObjetoClicado(*a.sender);
    });
}

void Pulsame::InicioPropio() {
    AsignarHuecosObjAListas();
}

void Pulsame::AsignarHuecosObjAListas() {
    listaObjetos.clear();
    if (!contenedorCuadrados) return;
    for (const auto& cuadrado : contenedorCuadrados->children())
        listaObjetos.push_back(cuadrado->handle());
    // The first square's tint stands for the whole board: a flash ends on it in whichever square
    // was hit.
    if (!listaObjetos.empty())
        if (const auto* fondo = listaObjetos.front()->get<engine::Image>())
            colorCuadrado_ = fondo->color;
}

engine::Image* Pulsame::ImagenObjeto(const engine::Node& cuadrado) {
    return cuadrado.childCount() > 0 ? cuadrado.child(0)->get<engine::Image>() : nullptr;
}

// The interval is both the first delay and the period, so at 0.40 s the first object comes 0.4 s
// after the start.
void Pulsame::RellenarJuegoInicial(int nivel) {
    const NivelPulsame fila = NivelDePulsame(dificultadGeneral, nivel);
    puntosGanadosPorAcierto = PuntosDelNivel(fila.divisor);
    numeroObjetosDiferentes = fila.tipos;
    tiempoSalidaNuevoObj = fila.intervalo;
    InvokeRepeating("RellenarUnSoloObjeto", tiempoSalidaNuevoObj, tiempoSalidaNuevoObj);
}

// ---- Spawns ----

std::string_view Pulsame::SorteoObjetoASalir() {
    return SorteoTipoDeObjeto(app().random(), numeroObjetosDiferentes);
}

// Draws may repeat a square. With 24 of 25 squares taken, all 23 draws miss the free one about 39
// times in 100, and the spawn then replaces the object on the last square drawn.
engine::Node* Pulsame::SorteoCuadrado() {
    if (listaObjetos.empty()) return nullptr;
    engine::Node* elegido = nullptr;
    for (int intento = 0; intento < kIntentosHueco; ++intento) {
        const int i = app().random().range(0, static_cast<int>(listaObjetos.size()));
        elegido = listaObjetos[static_cast<std::size_t>(i)].get();
        const engine::Image* imagen = elegido ? ImagenObjeto(*elegido) : nullptr;
        if (imagen && !imagen->node().activeSelf()) break;
    }
    return elegido;
}

void Pulsame::RellenarUnSoloObjeto() {
    if (!jugando) return;
    if (engine::Node* cuadrado = SorteoCuadrado()) ColocarObjeto(*cuadrado, SorteoObjetoASalir());
}

void Pulsame::ColocarObjeto(engine::Node& cuadrado, std::string_view tipo) {
    engine::Image* imagen = ImagenObjeto(cuadrado);
    if (!imagen) return;
    imagenObjeto = imagen->node().getHandle<engine::Image>();
    imagen->node().setActive(true);
    imagen->sprite = kRutaObjetos + std::string(tipo);
    // The image is reused, so the alpha left by its last object or miss mark is cleared before the
    // fade-in.
    imagen->color = {1, 1, 1, 0};
    fundidos_.Empezar(imagen->node(), AparicionObjeto(imagenObjeto, tiempoSalidaNuevoObj));
}

// ---- Fades ----

engine::Routine Pulsame::AparicionObjeto(engine::Handle<engine::Image> imagen, float duracion) {
    // An untapped object holds its square for the interval plus 3 to 4 s: at 0.40 s that is 3.4 to
    // 4.4 s, or about 8 to 11 squares taken at once.
    Fundido entrada = Fundido::Alfa(imagen, 0.f, 1.f, duracion);
    while (entrada.Paso(app().time().deltaTime)) co_await engine::NextFrame{};
    if (!imagen) co_return;
    // The fade-out goes on in this same routine, so that one stop ends the object's whole life.
    const float salida = app().random().rangeFloat(3.f, 4.f);
    Fundido fuera = Fundido::Alfa(imagen, 1.f, 0.f, salida);
    while (fuera.Paso(app().time().deltaTime)) co_await engine::NextFrame{};
    if (imagen) imagen->node().setActive(false);
}

engine::Routine Pulsame::DesaparicionObj(engine::Handle<engine::Image> imagen, float duracion) {
    // The parameter is moved into the fade, so the end callback needs a handle of its own.
    engine::Handle<engine::Image> oculta = imagen;
    return Fundir(app().time(), Fundido::Alfa(std::move(imagen), 1.f, 0.f, duracion), [oculta] {
        if (oculta) oculta->node().setActive(false);
    });
}

engine::Routine Pulsame::QuitarRojoACuadroAtras(engine::Handle<engine::Image> imagen,
                                                float duracion) {
    return DesaparicionObj(std::move(imagen), duracion);
}

// ---- Taps ----

void Pulsame::ObjetoClicado(engine::Node& cuadrado) {
    engine::Image* imagen = ImagenObjeto(cuadrado);
    // An empty square costs nothing, while an object still fading in already counts.
    if (!jugando || !imagen || !imagen->node().activeSelf()) return;
    const std::string nombre = imagen->spriteName();
    if (nombre == "Fallo") return;  // the miss mark is feedback, not an object
    if (nombre == kCirculoVerde) {
        fundidos_.Parar(imagen->node());
        imagen->node().setActive(false);
        // The flash ends on the stored tint, not on the current colour, which may still be part
        // green from an earlier hit.
        if (auto fondo = cuadrado.getHandle<engine::Image>())
            destellos_.Empezar(cuadrado, Fundir(app().time(), Fundido(fondo, kVerdeAcierto,
                                                                      colorCuadrado_, kDestello)));
        Acierto();
    } else {
        // The mark takes over the object's image and keeps the square taken until it has faded;
        // its name makes further taps on it free.
        imagen->sprite = std::string(kRutaImagenesComunes) + "Fallo";
        imagen->color = {1, 1, 1, 1};
        fundidos_.Empezar(imagen->node(),
                          QuitarRojoACuadroAtras(imagen->node().getHandle<engine::Image>(),
                                                 tiempoSalidaNuevoObj));
        Fallo();
    }
}

void Pulsame::Acierto() {
    Sonar("respuestaCorrecta");
    SumarPuntosAcierto();
}

void Pulsame::Fallo() {
    Sonar("respuestaIncorrecta");
    RestarPuntosFallo();
}

}  // namespace quivela
