#pragma once
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Handle.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Node.hpp"
#include "engine/core/Routine.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"

namespace engine {
class App;
class Random;
}  // namespace engine

namespace quivela {

// The restaurant of AComer and its evaluation copy, with no game flow: one dish image served
// again and again from the pool, its glide to the table at a fixed step per physics update,
// its price on the bill, its flight into the mouth (or the bin) and the diner's reaction, then
// the bill panel with its totals, the first tap that counts, and the bills' marks.
class RestauranteAComer {
public:
    static constexpr float kDuracionPlato = 0.5f;

    // Declares the scene references to the owner's binder: `campo(name, handle)`, with the
    // first `marcas` bill marks (imagenAciertoFallo1...) and the bin when `conPapelera`.
    template <class Campo>
    void DeclararCamposRestaurante(Campo&& campo, std::size_t marcas, bool conPapelera) {
        campo("platoGO_1", platoGO_1);
        campo("mesaComensal", mesaComensal);
        campo("bocaCliente", bocaCliente);
        if (conPapelera) campo("papeleraGO", papeleraGO);
        campo("cliente_1", cliente_1);
        campo("textoCuentaMesa", textoCuentaMesa);
        campo("panelJuegoRestaurante", panelJuegoRestaurante);
        campo("PanelJuegoCuentaFinal", PanelJuegoCuentaFinal);
        campo("escenaRestaurante", escenaRestaurante);
        campo("papelCuenta", papelCuenta);
        for (std::size_t k = 0; k < cuentasFinales.size(); ++k)
            campo("cuentaFinal" + std::to_string(k + 1), cuentasFinales[k]);
        for (std::size_t k = 0; k < marcas && k < imagenesAciertoFallo.size(); ++k)
            campo("imagenAciertoFallo" + std::to_string(k + 1), imagenesAciertoFallo[k]);
    }

    // When the scene starts: the restaurant and the bill sized to the room under the marks,
    // the glide step from the layout's height (at least 1), the dish pool and the offsets of
    // the wrong totals.
    void PrepararRestaurante(engine::App& app);

    // The first dish: drawn, set on the dish image where it stands, gliding.
    void ServirPrimerPlato(engine::Random& random);
    // Every later dish: drawn and set on the dish image, placed left of the table, gliding.
    void SacarNuevoPlato(engine::Random& random);
    void EmpezarMoverPlatoAMesa(engine::Node& plato);
    // One physics step of the glide; the dish once it has reached the table (the glide ends).
    engine::Node* PasoPlatoAMesa();

    // The dish's price on the bill and its label; true when it goes to the bin (taken off).
    bool PonerPrecio(engine::Random& random, int r, const std::string& idioma);
    // The dish flies into `destino` shrinking over `duracion`, goes transparent, the diner
    // reacts (`reaccion` on it and its faces), one more dish is counted, then `alAcabar`.
    engine::Routine MoverPlato(engine::App& app, engine::Handle<engine::Node> plato,
                               engine::Handle<engine::Node> destino, float duracion,
                               const char* reaccion, std::function<void()> alAcabar);

    // The bill panel instead of the restaurant, with numeroCuentasFinal totals (4, 6 or 8).
    void MostrarPanelCuenta(engine::Random& random, const std::string& idioma);
    // A tap on a total: nothing after the first of a panel; else whether it is the bill. The
    // tapped total turns green or red, and after a wrong one the bill's own total green.
    std::optional<bool> JuzgarCuenta(engine::Node& boton, const std::string& idioma);
    // The mark of bill n (1-based), if it has one.
    void MarcarCuenta(int ronda, bool acierto);
    // A new bill before its first dish: nothing eaten, the bill 0, the totals white, the
    // offsets refilled, the panel's first tap open again.
    void EmpezarCuenta();

    std::string TextoCuenta(const std::string& idioma) const;

    float speedBase = 1.f;
    float velocidadPlatos = 0.f;
    int numeroRondasASacar = 0;
    int dificultadNumeros = 0;
    int numeroCuentasFinal = 0;
    bool papeleraActiva = false;
    float cuentaTotal = 0.f;
    float precioPlatoActual_1 = 0.f;
    int platoElegido = 0;
    int turnosJugados = 0;
    bool cuentaElegida = false;
    bool moviendoPlatoAMesa = false;
    engine::Vec2 finalPos;
    engine::Handle<engine::Node> GOTemp;
    std::vector<int> listaPlatosTotales;
    std::vector<int> listaNumerosCuentasAzar;

    engine::Handle<engine::Image> platoGO_1;
    engine::Handle<engine::Node> mesaComensal;
    engine::Handle<engine::Node> bocaCliente;
    engine::Handle<engine::Node> papeleraGO;
    engine::Handle<engine::Node> cliente_1;
    engine::Handle<engine::Text> textoCuentaMesa;
    engine::Handle<engine::Node> panelJuegoRestaurante;
    engine::Handle<engine::Node> PanelJuegoCuentaFinal;
    engine::Handle<engine::Node> escenaRestaurante;  // the diner, the table and the bin
    engine::Handle<engine::Node> papelCuenta;        // the bill panel's paper
    std::array<engine::Handle<engine::Image>, 8> cuentasFinales;        // cuentaFinal1..8
    std::array<engine::Handle<engine::Image>, 5> imagenesAciertoFallo;  // imagenAciertoFallo1..5

private:
    void PonerPlato(engine::Random& random);
};

}  // namespace quivela
