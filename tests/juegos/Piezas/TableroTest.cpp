// The board pieces the games share: cells, grid fitting, emptying, picture ids, fades and one
// live routine per piece.
#include <gtest/gtest.h>

#include "Scripts/Juegos/Piezas/Fundido.hpp"
#include "Scripts/Juegos/Piezas/RutinaPorPieza.hpp"
#include "Scripts/Juegos/Piezas/Tablero.hpp"
#include "engine/core/App.hpp"
#include "engine/core/Scene.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/LayoutGroup.hpp"
#include "engine/ui/Text.hpp"
#include "tests/juegos/Entorno.hpp"

namespace quivela::test {
namespace {

// Loads a real scene and hangs a 500 x 500 container with 100 px cells and 10 px gaps in its
// canvas. The sizes in the grid tests follow from that: n cells in a line take 110n - 10, so 3
// take 320 and 6 take 650.
class Tablero : public ::testing::Test {
protected:
    Tablero() : h(OpcionesCon(assets_)) {
        EXPECT_TRUE(h.load("Encuentrame"));
        contenedor = &h.app().scene()->canvas().createChild("contenedor");
        contenedor->rect().sizeDelta = {500, 500};
        auto& rejilla = contenedor->add<engine::LayoutGroup>();
        rejilla.cellSize = {100, 100};
        rejilla.spacing = {10, 10};
    }
    // The scene's controller serves as the behaviour that fades and per-piece routines are started
    // on.
    engine::Behaviour& Dueno() { return *h.app().scene()->controller(); }

    // Must stay above h: members are built in declaration order, and h's constructor takes options
    // made from assets_.
    AssetsDePrueba assets_;
    Harness h;
    engine::Node* contenedor = nullptr;
};

TEST_F(Tablero, UnaCeldaConTextoPasaSusToquesALaCelda) {
    DisenoCelda diseno;
    diseno.sprite = "Imagenes/ccartavacia";
    diseno.color = {1, 1, 1, 0};
    diseno.texto.emplace();
    diseno.texto->negrita = true;
    diseno.texto->giro = -30.f;
    diseno.texto->tamanoMaximo = 90.f;
    engine::Node* tocada = nullptr;
    engine::Node& celda = CrearCelda(*contenedor, diseno, [&](engine::Node& n) { tocada = &n; });
    AjustarRejilla(*contenedor, 1, 1);
    ASSERT_EQ(celda.childCount(), 1u);
    engine::Text* texto = TextoHijo(celda);
    ASSERT_NE(texto, nullptr);
    EXPECT_TRUE(texto->bold);
    EXPECT_TRUE(texto->autoSize);
    EXPECT_EQ(texto->maxSize, 90.f);
    // With the label as a tap target, the tap in the middle of the cell would land on the child
    // and not on the cell.
    EXPECT_FALSE(texto->raycastTarget);
    EXPECT_EQ(celda.child(0)->rect().rotation, -30.f);
    EXPECT_EQ(ImagenHija(celda), nullptr);
    EXPECT_EQ(ImagenPropia(celda)->color.a, 0.f);
    // An invisible cell still takes the tap, and the label on top lets it through.
    const engine::Rect r = celda.worldRect();
    EXPECT_EQ(h.tapAt({r.x + r.w / 2, r.y + r.h / 2}).get(), &celda);
    EXPECT_EQ(tocada, &celda);
}

TEST_F(Tablero, LaRejillaEncogeParaCaberYSoloCreceHastaSuTope) {
    for (int i = 0; i < 12; ++i) CrearCelda(*contenedor, DisenoCelda{}, [](engine::Node&) {});
    AjustarRejilla(*contenedor, 12, 3);  // 320 x 430 in 500 x 500
    EXPECT_EQ(contenedor->rect().scale.x, 1.f);
    EXPECT_EQ(contenedor->get<engine::LayoutGroup>()->columns, 3);
    AjustarRejilla(*contenedor, 12, 6);  // 650 wide
    // Six columns give 2 rows, 650 x 210, so only the width is too big and it sets the scale,
    // about 0.77. Both axes share that factor, which keeps the cells square.
    EXPECT_NEAR(contenedor->rect().scale.x, 500.f / 650.f, 1e-5f);
    EXPECT_EQ(contenedor->rect().scale.x, contenedor->rect().scale.y);
    // Allowed to grow: up to the room left (500 / 430), never past the cap.
    AjustarRejilla(*contenedor, 12, 3, 2.f);
    // The tighter side decides: 500 / 320 = 1.56 across but 500 / 430 = 1.16 down, so the result
    // is 1.16, below the cap of 2.
    EXPECT_NEAR(contenedor->rect().scale.x, 500.f / 430.f, 1e-5f);
    // Here the cap of 1.1 is below the 1.16 that would fit, so the cap wins.
    AjustarRejilla(*contenedor, 12, 3, 1.1f);
    EXPECT_NEAR(contenedor->rect().scale.x, 1.1f, 1e-5f);
}

TEST_F(Tablero, UnaImagenGiradaCabeEnElCuadroQueTeniaSinGirar) {
    for (float giro : {0.f, 30.f, 45.f, 90.f, 135.f, 200.f, 359.f}) {
        DisenoCelda diseno;
        diseno.imagen.emplace();
        diseno.imagen->giro = giro;
        engine::Node& celda = CrearCelda(*contenedor, diseno, [](engine::Node&) {});
        engine::Node& imagen = *celda.child(0);
        EXPECT_EQ(imagen.rect().rotation, giro);
        // The rect keeps its 160 side at every angle, so the fit has to come from the transform
        // and not from a smaller size.
        EXPECT_EQ(imagen.size().x, 160.f);
        // The turned square's corners, from its centre.
        const engine::Affine& t = imagen.worldTransform();
        const engine::Vec2 c = t.apply({0, 0});
        // Half of 160 is 80. At 45 degrees an unshrunk corner would reach 80 x 1.414 = 113 from
        // the centre, so the picture must be scaled to about 0.71 there. The extra 0.01 in the
        // checks absorbs float rounding.
        for (engine::Vec2 esquina : {engine::Vec2{-80, -80}, {80, -80}, {-80, 80}, {80, 80}}) {
            const engine::Vec2 q = t.apply(esquina);
            EXPECT_LE(std::abs(q.x - c.x), 80.01f) << giro;
            EXPECT_LE(std::abs(q.y - c.y), 80.01f) << giro;
        }
    }
}

TEST_F(Tablero, LasColumnasDejanFilasParejas) {
    const engine::Vec2 celda{180, 180}, espacio{12, 12};
    // Board areas of the shapes the game is drawn at: tall, 9:16 and 3:4.
    const engine::Vec2 areas[] = {{1040, 1750}, {1040, 1330}, {1040, 850}};
    for (engine::Vec2 area : areas)
        for (int piezas = 24; piezas <= 48; ++piezas) {
            const int c = ColumnasParejas(piezas, 5, 8, celda, espacio, area);
            ASSERT_GE(c, 5);
            ASSERT_LE(c, 8);
            // Cards in the last row, by integer division. 31 on 7 columns: 30 / 7 * 7 = 28,
            // leaving 3; on 6 columns it leaves 1. Taking 1 off first makes a full last row count
            // as c and not 0: 24 on 8 gives 24 - 16 = 8.
            const int ultima = piezas - (piezas - 1) / c * c;
            EXPECT_GE(ultima, 3) << piezas << " cards on " << c << " columns in " << area.y;
        }
    // 31 cards: never 6 + 1 nor 5 + 1.
    EXPECT_EQ(ColumnasParejas(31, 5, 8, celda, espacio, {1040, 1330}), 7);
    // With room for all, the fewest empty places: 30 cards on 5 or 6 columns, both full.
    const int c30 = ColumnasParejas(30, 5, 6, celda, espacio, {5000, 5000});
    EXPECT_TRUE(c30 == 5 || c30 == 6);
    // No count avoids a lone card: the fullest last row.
    EXPECT_EQ(ColumnasParejas(7, 5, 6, celda, espacio, {5000, 5000}), 5);  // 5 + 2, not 6 + 1
}

TEST_F(Tablero, ElTableroYLaPiezaDeArribaRepartenElAltoLibre) {
    // A header at the top of a 1080 x 1920 canvas, a piece under it and a board of 10 cells
    // in 5 columns (2 rows, 210 high) in a tall rect below.
    auto& canvas = h.app().scene()->canvas();
    // anclaY packs the lower and upper vertical anchors as x and y. With the pivot on the top
    // edge, pos.y places the top of the node, so the header spans 20 to 190 below the canvas top.
    auto crear = [&](const char* nombre, engine::Vec2 anclaY, engine::Vec2 pos, engine::Vec2 tam) {
        engine::Node& n = canvas.createChild(nombre);
        n.rect().anchorMin = {0.5f, anclaY.x};
        n.rect().anchorMax = {0.5f, anclaY.y};
        n.rect().pivot = {0.5f, 1.f};
        n.rect().anchoredPosition = pos;
        n.rect().sizeDelta = tam;
        return &n;
    };
    engine::Node* cabecera = crear("cabecera", {1, 1}, {0, -20}, {1000, 170});
    engine::Node* pieza = crear("pieza", {1, 1}, {0, -215}, {300, 300});
    contenedor->rect().anchorMin = {0.5f, 0.f};
    contenedor->rect().anchorMax = {0.5f, 1.f};
    contenedor->rect().anchoredPosition = {0, -275};
    // The anchors span the full canvas height, so the negative value is taken off it: 1920 - 590 =
    // 1330 high.
    contenedor->rect().sizeDelta = {1000, -590};
    for (int i = 0; i < 10; ++i) CrearCelda(*contenedor, DisenoCelda{}, [](engine::Node&) {});
    AjustarRejilla(*contenedor, 10, 5);
    for (int vez = 0; vez < 2; ++vez) {  // a second call changes nothing
        // Expected split: the header's bottom is at 1920 - 190 = 1730. Piece 300, gap 60 and board
        // 210 use 570, which leaves 1160, or 580 above the piece and 580 below the board.
        EquilibrarBajoCabecera(*cabecera, *pieza, *contenedor, 60);
        float alto = 0, bajo = 1e9f;
        // The board is measured by its cells and not by the container, whose rect is much taller
        // than the two rows. World y grows upwards from the canvas bottom, so bajo is itself the
        // lower margin.
        for (const auto& c : contenedor->children()) {
            const engine::Rect r = c->worldRect();
            alto = std::max(alto, r.y + r.h);
            bajo = std::min(bajo, r.y);
        }
        const engine::Rect p = pieza->worldRect();
        const float techo = cabecera->worldRect().y;
        EXPECT_NEAR(techo - (p.y + p.h), bajo, 0.5f)
            << "margins above the piece and below the board";
        EXPECT_NEAR(p.y - alto, 60, 0.5f);
        EXPECT_NEAR(alto - bajo, 210, 0.5f);
    }
}

TEST_F(Tablero, VaciarQuitaLasCeldasDeLaRejillaAlMomento) {
    for (int i = 0; i < 3; ++i) CrearCelda(*contenedor, DisenoCelda{}, [](engine::Node&) {});
    VaciarContenedor(*contenedor);
    for (const auto& c : contenedor->children()) {
        // Checked before any frame runs: emptying switches the cells off and marks them at once,
        // while their removal from the container waits for the next frame.
        EXPECT_FALSE(c->activeSelf());
        EXPECT_TRUE(c->destroyPending());
    }
    h.frames(1);
    EXPECT_EQ(contenedor->childCount(), 0u);
}

TEST_F(Tablero, IdDeUnaImagen) {
    EXPECT_EQ(RutaImagenComun(17), "Imagenes/Juegos/COMUN/17");
    EXPECT_EQ(RutaImagenCam(4), "Imagenes/Juegos/COMUN/cam4");
    // A number counts only if it is the whole last part of the path, with or without the cam
    // prefix. Trailing letters reject it entirely (12a is not 12), and so does a value too big for
    // an int. 0 means no id.
    const std::pair<const char*, int> casos[] = {
        {"Imagenes/Juegos/COMUN/17", 17},
        {"Imagenes/Juegos/COMUN/cam4", 4},
        {"", 0},
        {"Imagenes/Juegos/COMUN/Fallo", 0},
        {"Imagenes/Juegos/COMUN/12a", 0},
        {"Imagenes/Juegos/COMUN/99999999999", 0},
    };
    engine::Image imagen;
    for (const auto& [sprite, id] : casos) {
        imagen.sprite = sprite;
        EXPECT_EQ(IdDeImagen(imagen), id) << sprite;
    }
}

TEST_F(Tablero, UnFundidoDaSuPrimerPasoAlMomentoYAcabaEnSuDestino) {
    engine::Node& celda = CrearCelda(*contenedor, DisenoCelda{}, [](engine::Node&) {});
    auto imagen = celda.getHandle<engine::Image>();
    // The first step of a fade adds the time of the frame already run, so this fixes it at 0.05 s:
    // 0.05 / 0.2 is a quarter of the way, hence alpha 0.75 and red 0.25 below.
    h.frames(1, 0.05f);  // the frame time the first step adds
    bool final = false;
    Dueno().StartRoutine(Fundir(h.app().time(),
                                Fundido(imagen, {0, 0.5f, 0.2f, 1}, {1, 0, 0, 0}, 0.2f),
                                [&] { final = true; }));
    EXPECT_NEAR(imagen->color.a, 0.75f, 1e-5f);
    EXPECT_NEAR(imagen->color.r, 0.25f, 1e-5f);
    // Two more steps make 0.15 s of 0.2, three quarters of the way, and the end callback has not
    // run yet.
    h.frames(2, 0.05f);
    EXPECT_NEAR(imagen->color.a, 0.25f, 1e-5f);
    EXPECT_FALSE(final);
    // The fourth step reaches 0.2 s; one further frame covers a float sum that falls just short.
    // The end colour is then compared exactly.
    h.frames(2, 0.05f);
    EXPECT_EQ(imagen->color, (engine::Color{1, 0, 0, 0}));
    EXPECT_TRUE(final);

    // An alpha fade keeps the tint's colour.
    imagen->color = {0.3f, 0.4f, 0.5f, 1};
    // The first step is 0.05 / 0.1, so alpha is 0.5 at once while red, green and blue stay as set
    // above.
    Dueno().StartRoutine(Fundir(h.app().time(), Fundido::Alfa(imagen, 0, 1, 0.1f)));
    EXPECT_EQ(imagen->color, (engine::Color{0.3f, 0.4f, 0.5f, 0.5f}));

    // A fade whose piece is destroyed ends without its end step.
    final = false;
    Dueno().StartRoutine(
        Fundir(h.app().time(), Fundido::Alfa(imagen, 1, 0, 1.f), [&] { final = true; }));
    celda.destroy();
    // 30 frames of 0.05 s are 1.5 s, longer than the 1 s fade, so the callback would have run had
    // the piece lived.
    h.frames(30, 0.05f);
    EXPECT_FALSE(final);
}

// Counts its start and then one per frame, and never ends by itself, so a count that stands still
// proves the routine was stopped. It writes through a reference: the counter must live as long as
// the routine is stepped.
engine::Routine Marcar(int& pasos) {
    for (;;) {
        ++pasos;
        co_await engine::NextFrame{};
    }
}

TEST_F(Tablero, UnaRutinaNuevaEnUnaPiezaParaLaAnterior) {
    engine::Node& a = CrearCelda(*contenedor, DisenoCelda{}, [](engine::Node&) {});
    engine::Node& b = CrearCelda(*contenedor, DisenoCelda{}, [](engine::Node&) {});
    RutinaPorPieza rutinas(Dueno());
    int primera = 0, segunda = 0, otra = 0;
    rutinas.Empezar(a, Marcar(primera));
    rutinas.Empezar(b, Marcar(otra));
    h.frames(2);
    // Starting on the same piece stops the first routine, whose count freezes at 1 + 2 = 3. The
    // new one reaches 1 + 3 = 4, and b's runs through both stretches: 1 + 2 + 3 = 6.
    rutinas.Empezar(a, Marcar(segunda));
    h.frames(3);
    EXPECT_EQ(primera, 3);  // its first step and two frames
    EXPECT_EQ(segunda, 4);
    EXPECT_EQ(otra, 6);  // another piece's routine goes on
    EXPECT_TRUE(rutinas.Activa(a));
    rutinas.Parar(a);
    EXPECT_FALSE(rutinas.Activa(a));
    h.frames(2);
    // Still 4 after two more frames: stopping a ends its routine for good and leaves b's active.
    EXPECT_EQ(segunda, 4);
    EXPECT_TRUE(rutinas.Activa(b));
}

}  // namespace
}  // namespace quivela::test
