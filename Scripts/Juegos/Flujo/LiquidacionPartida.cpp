/*
 * Settles an ended play without writing to the real store: it reads through the caller's function
 * and returns an ordered list of writes plus what the final panel shows. LiquidarPartida drives
 * the steps, and its reads and writes go through an Almacen overlay, so a later step sees what an
 * earlier one set. The order counts, because the record bonus at the end compares the score with
 * the record already updated.
 */
#include "Scripts/Juegos/Flujo/LiquidacionPartida.hpp"

#include <array>
#include <limits>
#include <map>

#include "Scripts/Claves.hpp"
#include "Scripts/TablaNiveles.hpp"

namespace quivela {

namespace {

// Sum that stays within int, whatever a damaged store holds.
int SumaSegura(int a, int b) {
    // Widening one operand makes the addition run in long long, so 2147483647 + 1 is clamped to
    // 2147483647 instead of overflowing.
    const long long s = static_cast<long long>(a) + b;
    if (s > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (s < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(s);
}

// The store as the settlement sees it: what was read, overlaid with what it wrote.
class Almacen {
public:
    Almacen(const LectorAlmacen& leer, std::vector<CambioAlmacen>& cambios)
        : leer_(leer), cambios_(cambios) {}

    int Leer(const std::string& clave, int porDefecto) const {
        auto it = escritos_.find(clave);
        return it != escritos_.end() ? it->second : leer_(clave, porDefecto);
    }
    void Escribir(const std::string& clave, int valor) {
        escritos_[clave] = valor;
        // Repeated writes of a key all stay in the list, while escritos_ keeps the latest one for
        // Leer.
        cambios_.push_back({clave, valor});
    }
    void Sumar(const std::string& clave, int cambio) {
        Escribir(clave, SumaSegura(Leer(clave, 0), cambio));
    }

private:
    const LectorAlmacen& leer_;
    std::vector<CambioAlmacen>& cambios_;
    std::map<std::string, int> escritos_;
};

// One change to a category's KVT points, mirrored in the day's training delta while a daily
// training runs. A name that is not a category changes nothing.
void CambiarKVT(Almacen& almacen, const std::string& categoria, const std::string& palabraModo,
                int cambio) {
    // A change of 0 leaves no write at all, not even one repeating the stored total.
    if (cambio == 0 || !EsCategoria(categoria)) return;
    almacen.Sumar(ClaveKVTTotal(categoria, palabraModo), cambio);
    if (almacen.Leer(kEntrenando, 0) == 1)
        almacen.Sumar(ClaveKVTEntreno(categoria, palabraModo), cambio);
}

void CambiarCategorias(Almacen& almacen, const Juegos& juego, const std::string& palabraModo,
                       const std::array<int, 3>& cambios) {
    CambiarKVT(almacen, juego.tipoJuego, palabraModo, cambios[0]);
    CambiarKVT(almacen, juego.tipoJuego2, palabraModo, cambios[1]);
    CambiarKVT(almacen, juego.tipoJuego3, palabraModo, cambios[2]);
}

}  // namespace

LiquidacionPartida LiquidarPartida(const DatosFinPartida& d, const LectorAlmacen& leer) {
    LiquidacionPartida r;
    Almacen almacen(leer, r.cambios);
    const int S = d.puntuacion;
    const int L = d.nivel;
    const int umbralNivel = LeerUmbral(d.umbrales, L);
    const int umbralSiguiente = LeerUmbral(d.umbrales, NivelSiguiente(L));
    const bool modoConocido = d.modo == 1 || d.modo == 2;
    const std::string M = PalabraModo(d.modo);
    const std::string claveRecord = ClaveRecord(d.nombreJuego, M);
    int monedas = d.monedasADar;

    almacen.Sumar(kNumeroRateo, 1);

    if (modoConocido) {
        if (almacen.Leer(claveRecord, 0) < S) {
            r.nuevoRecord = true;
            almacen.Escribir(claveRecord, S);
            monedas += 1;
        }
        if (S >= umbralSiguiente) {
            r.umbralAlcanzado = true;
            if (L <= kNivelMaximo - 1) {
                r.subeNivel = true;
                almacen.Escribir(ClaveNivelJuego(M, d.nombreJuego), L + 1);
            }
            // Paid at the top level too, where no level is written. A play worth 1 coin that also
            // sets a record pays 1 + 1 + 4 = 6.
            monedas += 4;
        }
        r.record = almacen.Leer(claveRecord, 0);
    }

    almacen.Sumar(kMonedas, monedas);
    r.monedas = monedas;

    if (!d.juego) {
        r.sinEntradaCatalogo = true;
    } else if (modoConocido) {
        if (S < umbralNivel)
            CambiarCategorias(almacen, *d.juego, M, {-3, -2, -1});
        else if (S < umbralSiguiente)
            CambiarCategorias(almacen, *d.juego, M, {2, 1, 0});
        else
            CambiarCategorias(almacen, *d.juego, M, {5, 3, 1});
        // The record read here already includes this play, so a new record and an equalled one
        // both earn the bonus, but a score of 0 does not. A new record in the top band gives the
        // first category 5 + 2 = 7.
        if (S != 0 && S == almacen.Leer(claveRecord, 0))
            CambiarCategorias(almacen, *d.juego, M, {2, 1, 0});
    }

    // Tests the level played, so the play that rises from 29 to 30 still gets the bar.
    r.medalla = L == kNivelMaximo;
    return r;
}

}  // namespace quivela
