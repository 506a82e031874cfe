// The game's messages over the screen: a toast for what came of an outward action, and the
// store's notice, which keeps the screen from taps until the player goes on.
#include <gtest/gtest.h>

#include "Scripts/Avisos.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/Toast.hpp"
#include "tests/engine/StoreFiles.hpp"
#include "tests/testkit/Harness.hpp"

namespace quivela::prueba {
namespace {

using Kind = engine::Device::Outcome::Kind;

// A device whose browser and mail client never open and whose clipboard takes every text.
class SinNavegador : public engine::Device {
public:
    void openUrl(const std::string& url) override {
        // The base call comes first, then a NotOpened outcome that carries the address, so a tap
        // on a link button ends as it would with no browser.
        Device::openUrl(url);
        report({Kind::NotOpened, url, "could not open " + url});
    }
    void share(const std::string& text) override {
        Device::share(text);
        report({Kind::Copied, text, ""});
    }
};

engine::Node* EnCapa(engine::App& app, const std::string& nombre) {
    // CapaAvisos gives null until there has been something to show. A missing layer and a missing
    // node both come back as null, which Visible reads as false and TextoDe as an empty text.
    engine::Node* capa = CapaAvisos(app);
    return capa ? capa->findDescendant(nombre) : nullptr;
}

bool Visible(engine::App& app, const std::string& nombre) {
    engine::Node* n = EnCapa(app, nombre);
    return n && n->activeInHierarchy();
}

std::string TextoDe(engine::App& app, const std::string& nombre) {
    engine::Node* n = EnCapa(app, nombre);
    auto* t = n ? n->get<engine::Text>() : nullptr;
    return t ? t->shownText() : "";
}

struct Partida {
    explicit Partida(const std::string& almacen = {}) {
        test::HarnessOptions o;
        o.storePath = almacen;
        h = std::make_unique<test::Harness>(o);
        // The store belongs to the harness, so this comes after it is built, and the mark has to
        // be there before a test loads its scene.
        h->store().setInt("datosInicialesCargados", 1);
    }
    engine::App& app() { return h->app(); }
    std::unique_ptr<test::Harness> h;
};

TEST(Avisos, EachOutwardActionAnswersWithAToastThatLetsTapsThrough) {
    Partida p;
    p.app().setDevice(std::make_unique<SinNavegador>());
    ASSERT_TRUE(p.h->load("InicioGeneral"));
    InstalarAvisos(p.app());
    EXPECT_EQ(CapaAvisos(p.app()), nullptr) << "nothing to show yet";

    struct Caso {
        const char* boton;
        const char* texto;
        const char* detalle;
        float segundos;
    };
    // The toasts that carry an address to read stay 4 seconds, the plain confirmation 2.
    const Caso casos[] = {
        {"botonCompartir", "Enlace copiado al portapapeles", "", 2.f},
        {"botonValorar", "No se pudo abrir el navegador. La dirección es:",
         "https://tienda.example.com/apps/quivela", 4.f},
        {"botonMail", "No se pudo abrir el correo. Escríbenos a:", "contacto@quivela.example.com",
         4.f},
    };
    for (const Caso& c : casos) {
        // The loop moves on about 0.1 s before a toast ends: the first has been up for some 2 -
        // 0.1 = 1.9 s when botonValorar is tapped. The tap goes through a toast still on screen,
        // and the new texts must replace the old ones.
        ASSERT_TRUE(p.h->tap(c.boton)) << c.boton << ": the toast before it takes no tap";
        p.h->frames(1);
        EXPECT_TRUE(Visible(p.app(), "toastAviso")) << c.boton;
        EXPECT_EQ(TextoDe(p.app(), "textoToastAviso"), c.texto);
        EXPECT_EQ(TextoDe(p.app(), "detalleToastAviso"), c.detalle);
        // An empty detail must hide its node, not just leave it blank; the right side is true only
        // for a text with a first character.
        EXPECT_EQ(Visible(p.app(), "detalleToastAviso"), *c.detalle != '\0');
        p.h->advance(c.segundos - 0.1f);
        EXPECT_TRUE(Visible(p.app(), "toastAviso")) << c.boton << " still shows";
    }
    // The last toast has had about 3.9 s of its 4; 0.2 s more takes it past its end.
    p.h->advance(0.2f);
    EXPECT_FALSE(Visible(p.app(), "toastAviso")) << "gone after its time";

    // The layer goes with the player to the next screen, over it.
    ASSERT_TRUE(p.h->tap("botonCompartir"));
    p.h->frames(1);
    ASSERT_TRUE(p.h->tap("botonTodosLosJuegos"));
    p.h->frames(1);
    ASSERT_EQ(p.h->sceneName(), "TodosLosJuegos");
    EXPECT_TRUE(Visible(p.app(), "toastAviso"));
    // Later children are drawn over earlier ones, so the layer has to be the last child of the new
    // scene's canvas.
    engine::Node& canvas = p.app().scene()->canvas();
    EXPECT_EQ(canvas.child(canvas.childCount() - 1), CapaAvisos(p.app())) << "drawn on top";
}

TEST(Avisos, ADamagedStoreIsToldOnceAtStartAndHoldsTheScreenUntilThePlayerGoesOn) {
    test::TempDir carpeta;
    // A valid SQLite file whose table has no kind column, which is enough for the store to count
    // as damaged.
    test::sql(carpeta.file("settings.db"), "CREATE TABLE settings(key TEXT PRIMARY KEY, value)");
    Partida p(carpeta.file("settings.db"));
    ASSERT_TRUE(p.h->load("InicioGeneral"));
    InstalarAvisos(p.app());
    p.h->frames(1);
    ASSERT_TRUE(Visible(p.app(), "mensajeAviso"));
    EXPECT_EQ(TextoDe(p.app(), "tituloAviso"), "Datos recuperados");
    EXPECT_EQ(TextoDe(p.app(), "detalleAviso"), carpeta.file("settings.db.damaged-1"));
    // The panel is checked as well, a frame later, in case the tap got through although it
    // returned false.
    EXPECT_FALSE(p.h->tap("botonOpciones")) << "the screen behind takes no tap";
    p.h->frames(1);
    EXPECT_FALSE(p.h->active("panelOpciones"));
    EXPECT_TRUE(Visible(p.app(), "mensajeAviso"));
    ASSERT_TRUE(p.h->tap("botonAviso"));
    // No frame runs in between: the tap itself has to close the notice.
    EXPECT_FALSE(Visible(p.app(), "mensajeAviso"));
    EXPECT_TRUE(p.h->tap("botonTodosLosJuegos"));
    p.h->frames(1);
    EXPECT_EQ(p.h->sceneName(), "TodosLosJuegos");
    EXPECT_FALSE(Visible(p.app(), "mensajeAviso")) << "told once";
}

TEST(Avisos, AStoreThatCannotBeKeptIsToldWithItsFile) {
    test::TempDir carpeta;  // a folder where the store's file should be
    Partida p(carpeta.path());
    ASSERT_FALSE(p.h->store().durable());
    ASSERT_TRUE(p.h->load("InicioGeneral"));
    InstalarAvisos(p.app());
    // No frame has run since InstalarAvisos, so the notice has to be put up within that call.
    ASSERT_TRUE(Visible(p.app(), "mensajeAviso"));
    EXPECT_EQ(TextoDe(p.app(), "tituloAviso"), "Progreso sin guardar");
    EXPECT_EQ(TextoDe(p.app(), "detalleAviso"), "Archivo: " + carpeta.path());
}

}  // namespace
}  // namespace quivela::prueba
