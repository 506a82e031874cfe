#include "Scripts/Juegos/AComer.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "Scripts/Juegos/ColoresRespuesta.hpp"
#include "Scripts/Juegos/CuentasAComer.hpp"
#include "Scripts/Juegos/NivelesAComer.hpp"
#include "Scripts/Visibilidad.hpp"
#include "engine/core/App.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"

namespace quivela {

namespace {

constexpr float kDuracionPlato = 0.5f;
constexpr float kEsperaPanelCuenta = 0.75f;
constexpr float kEsperaTrasRespuesta = 0.7f;
constexpr float kLlegada = 0.1f;
constexpr int kRondas = 5;
// speedBase is the layout's height in reference units div this, at least 1.
constexpr int kAlturaPorPaso = 216;
constexpr engine::Vec2 kSalidaPlato{-1000.f, 50.f};
constexpr engine::Vec2 kTamanoPlato{300.f, 300.f};
constexpr engine::Vec2 kEscalaFinal{0.1f, 0.1f};
constexpr engine::Color kBlanco{1, 1, 1, 1};
constexpr engine::Color kTransparente{1, 1, 1, 0};
constexpr char kMarcaAcierto[] = "Imagenes/Juegos/COMUN/Acierto";
constexpr char kMarcaFallo[] = "Imagenes/Juegos/COMUN/Fallo";

engine::Vec2 Mezcla(engine::Vec2 a, engine::Vec2 b, float t) {
    return a + (b - a) * t;
}

float Distancia(engine::Vec2 a, engine::Vec2 b) {
    return std::hypot(b.x - a.x, b.y - a.y);
}

}  // namespace

AComer::AComer()
    : ControladorJuego({.nombre = "AComer",
                        .reloj = std::nullopt,
                        .fallo = PoliticaFallo::SinPuntos,
                        .pausa = PoliticaPausa::TiempoEscalaCero}) {
    field("platoGO_1", platoGO_1);
    field("mesaComensal", mesaComensal);
    field("bocaCliente", bocaCliente);
    field("papeleraGO", papeleraGO);
    field("cliente_1", cliente_1);
    field("textoCuentaMesa", textoCuentaMesa);
    field("panelJuegoRestaurante", panelJuegoRestaurante);
    field("PanelJuegoCuentaFinal", PanelJuegoCuentaFinal);
    for (std::size_t k = 0; k < cuentasFinales.size(); ++k)
        field("cuentaFinal" + std::to_string(k + 1), cuentasFinales[k]);
    for (std::size_t k = 0; k < imagenesAciertoFallo.size(); ++k)
        field("imagenAciertoFallo" + std::to_string(k + 1), imagenesAciertoFallo[k]);
    method("CuentaFinalPulsada", [this](const engine::MethodArgs& args) {
        if (args.sender) CuentaFinalPulsada(*args.sender);
    });
    method("SacarPanelCuentaFinal", [this] { SacarPanelCuentaFinal(); });
    method("SiguienteRonda", [this] { SiguienteRonda(); });
    method("JugarDesdeSigRonda", [this] { JugarDesdeSigRonda(); });
}

void AComer::InicioPropio() {
    const int alto = static_cast<int>(app().canvasSize().y);
    speedBase = static_cast<float>(std::max(1, alto / kAlturaPorPaso));
    LlenarPlatos(listaPlatosTotales);
    RellenarListaCuentasFinal();
}

const std::string& AComer::Idioma() const {
    return app().phrases().language();
}

std::string AComer::TextoCuenta() const {
    return TextoDinero(cuentaTotal, Idioma());
}

// ---- Level set-up and dishes ----

int AComer::SorteoPlatoList() {
    return SorteoPlato(app().random(), listaPlatosTotales, platoElegido);
}

void AComer::RellenarJuegoInicial(int nivel) {
    platoElegido = SorteoPlatoList();
    const NivelAComer fila = NivelDeAComer(dificultadGeneral, nivel);
    puntosGanadosPorAcierto = PuntosDelNivel(fila.divisor, true);
    numeroRondasASacar = fila.platos;
    dificultadNumeros = fila.familia;
    numeroCuentasFinal = fila.cuentas;
    velocidadPlatos = fila.velocidad;
    if (fila.papelera) {
        papeleraActiva = true;
        Mostrar(papeleraGO, true);
    }
    if (!platoGO_1) return;
    platoGO_1->sprite = kRutaImagenesComunes + std::to_string(platoElegido);
    EmpezarMoverPlatoAMesa(platoGO_1->node());
}

void AComer::SacarNuevoPlato() {
    platoElegido = SorteoPlatoList();
    if (!platoGO_1 || !mesaComensal) return;
    engine::Node& plato = platoGO_1->node();
    plato.setParent(mesaComensal.get());
    platoGO_1->sprite = kRutaImagenesComunes + std::to_string(platoElegido);
    platoGO_1->color = kBlanco;
    auto& r = plato.rect();
    r.anchorMin = r.anchorMax = {0.5f, 0.5f};
    r.sizeDelta = kTamanoPlato;
    r.anchoredPosition = kSalidaPlato;
    r.scale = {1.f, 1.f};
    EmpezarMoverPlatoAMesa(plato);
}

void AComer::EmpezarMoverPlatoAMesa(engine::Node& plato) {
    Escribir(textoCuentaMesa, "");
    if (mesaComensal) finalPos = mesaComensal->worldPosition();
    GOTemp = plato.handle();
    moviendoPlatoAMesa = true;
}

// The glide: a fixed step per physics update, whatever the frame rate.
void AComer::FixedUpdate() {
    if (!moviendoPlatoAMesa) return;
    engine::Node* plato = GOTemp.get();
    if (!plato) {
        moviendoPlatoAMesa = false;
        return;
    }
    const float paso = speedBase * velocidadPlatos;
    const engine::Vec2 desde = plato->worldPosition();
    const float d = Distancia(desde, finalPos);
    plato->setWorldPosition(d <= paso ? finalPos : Mezcla(desde, finalPos, paso / d));
    if (Distancia(plato->worldPosition(), finalPos) < kLlegada) {
        moviendoPlatoAMesa = false;
        DecidirSiComeOTira(*plato);
    }
}

void AComer::DecidirSiComeOTira(engine::Node& plato) {
    const int r = app().random().range(0, 100);
    const float precio = PonerPrecioAPlato();
    const std::string texto = TextoDinero(precio, Idioma());
    if (quivela::PlatoSeTira(r, papeleraActiva)) {
        cuentaTotal -= precio;
        Escribir(textoCuentaMesa, "-" + texto);
        if (textoCuentaMesa) textoCuentaMesa->color = kRojoFallo;
        PlatoSeTira(plato);
    } else {
        cuentaTotal += precio;
        Escribir(textoCuentaMesa, "+" + texto);
        if (textoCuentaMesa) textoCuentaMesa->color = kVerdeAcierto;
        PlatoSeCome(plato);
    }
}

float AComer::PonerPrecioAPlato() {
    precioPlatoActual_1 = PrecioPlato(app().random(), dificultadNumeros);
    return precioPlatoActual_1;
}

void AComer::PlatoSeCome(engine::Node& plato) {
    StartRoutine(MoverPlato(plato.handle(), bocaCliente, kDuracionPlato, "ClienteComerTrigg"));
}

void AComer::PlatoSeTira(engine::Node& plato) {
    StartRoutine(MoverPlato(plato.handle(), papeleraGO, kDuracionPlato, "ClienteEnfadado"));
}

// The dish flies into the mouth or the bin, shrinking; then the diner reacts and the next
// dish comes, or the bill panel after the bill's last.
engine::Routine AComer::MoverPlato(engine::Handle<engine::Node> plato,
                                   engine::Handle<engine::Node> destino, float duracion,
                                   const char* reaccion) {
    if (!plato) co_return;
    const engine::Vec2 inicio = plato->worldPosition();
    const engine::Vec2 fin = destino ? destino->worldPosition() : inicio;
    const engine::Vec2 escala = plato->rect().scale;
    for (float e = 0.f; e < duracion; e += app().time().deltaTime) {
        if (!plato) co_return;
        const float t = std::clamp(e / duracion, 0.f, 1.f);
        plato->setWorldPosition(Mezcla(inicio, fin, t));
        plato->rect().scale = Mezcla(escala, kEscalaFinal, t);
        co_await engine::NextFrame{};
    }
    if (!plato) co_return;
    if (auto* imagen = plato->get<engine::Image>()) imagen->color = kTransparente;
    Disparar(cliente_1, reaccion);
    if (cliente_1)
        for (const auto& cara : cliente_1->children()) Disparar(cara.get(), reaccion);
    if (++turnosJugados == numeroRondasASacar)
        Invoke("SacarPanelCuentaFinal", kEsperaPanelCuenta);
    else
        SacarNuevoPlato();
}

// ---- Bill panel ----

void AComer::RellenarListaCuentasFinal() {
    RellenarDesplazamientos(listaNumerosCuentasAzar);
}

void AComer::SacarPanelCuentaFinal() {
    Mostrar(panelJuegoRestaurante, false);
    Mostrar(PanelJuegoCuentaFinal, true);
    const int n = numeroCuentasFinal;
    if (n != 4 && n != 6 && n != 8) return;
    const PanelCuenta panel = TotalesDelPanel(app().random(), dificultadNumeros, cuentaTotal, n,
                                              listaNumerosCuentasAzar, Idioma());
    for (int k = 0; k < n; ++k) {
        const auto& boton = cuentasFinales[static_cast<std::size_t>(k)];
        if (!boton) continue;
        Mostrar(boton, true);
        if (auto* etiqueta = boton->node().child(0))
            if (auto* texto = etiqueta->get<engine::Text>())
                texto->setText(panel.textos[static_cast<std::size_t>(k)]);
    }
}

// Only the first tap on a bill panel counts.
void AComer::CuentaFinalPulsada(engine::Node& boton) {
    if (cuentaElegida) return;
    const engine::Node* etiqueta = boton.child(0);
    const auto* texto = etiqueta ? etiqueta->get<engine::Text>() : nullptr;
    const bool acertada = texto && texto->text() == TextoCuenta();
    if (auto* imagen = boton.get<engine::Image>())
        imagen->color = acertada ? kVerdeAcierto : kRojoFallo;
    cuentaElegida = true;
    if (acertada)
        Acierto();
    else
        Fallo();
}

void AComer::Acierto() {
    Sonar("respuestaCorrecta");
    SumarPuntosAcierto();
    MarcarCuenta(kMarcaAcierto);
}

void AComer::Fallo() {
    Sonar("respuestaIncorrecta");
    MarcarCuenta(kMarcaFallo);
}

// The bill's mark, then the next bill or, after the fifth, the end of play.
void AComer::MarcarCuenta(const char* marca) {
    if (rondasJugadas >= 1 && rondasJugadas <= kRondas) {
        if (const auto& imagen = imagenesAciertoFallo[static_cast<std::size_t>(rondasJugadas - 1)])
            imagen->sprite = marca;
        Invoke(rondasJugadas < kRondas ? "SiguienteRonda" : "AcabarJuego", kEsperaTrasRespuesta);
    }
    ++rondasJugadas;
}

// ---- Next bill ----

void AComer::SiguienteRonda() {
    cuentaElegida = false;
    Mostrar(PanelJuegoCuentaFinal, false);
    EmpezarCuentaAtras("JugarDesdeSigRonda");
}

void AComer::JugarDesdeSigRonda() {
    Mostrar(countDownInicial, false);
    Mostrar(panelJuego, true);
    Mostrar(panelJuegoRestaurante, true);
    // The bill starts afresh before its first dish glides in.
    turnosJugados = 0;
    cuentaTotal = 0.f;
    for (const auto& boton : cuentasFinales)
        if (boton) boton->color = kBlanco;
    RellenarListaCuentasFinal();
    SacarNuevoPlato();
}

}  // namespace quivela
