// Updates of several keys killed at every write: after the kill each group of keys holds
// either all its old values or all its new ones, and the next start ends where a run without
// a kill ends (the absence decay is never taken twice).
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Scripts/Claves.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/SettingsStore.hpp"
#include "tests/testkit/Harness.hpp"

namespace fs = std::filesystem;

namespace quivela::prueba {
namespace {

using Instantanea = std::map<std::string, std::string>;

// Every row of the file, read with a connection of its own.
Instantanea Leer(const std::string& archivo) {
    // The kind is joined to the value, so a key whose type changes counts as changed. SQLite drops
    // the unfinished transaction of a killed process when the file is next read, so only committed
    // rows appear here.
    Instantanea out;
    sqlite3* db = nullptr;
    sqlite3_open(archivo.c_str(), &db);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "SELECT key, kind, value FROM settings", -1, &st, nullptr);
    while (sqlite3_step(st) == SQLITE_ROW)
        out[reinterpret_cast<const char*>(sqlite3_column_text(st, 0))] =
            std::string(reinterpret_cast<const char*>(sqlite3_column_text(st, 1))) + ":" +
            reinterpret_cast<const char*>(sqlite3_column_text(st, 2));
    sqlite3_finalize(st);
    sqlite3_close(db);
    return out;
}

// A missing key gets a text of its own, so that absent before and absent after the kill compare as
// equal. The first-run case needs this, as its old state has no keys.
std::string Valor(const Instantanea& i, const std::string& clave) {
    auto it = i.find(clave);
    return it == i.end() ? "<none>" : it->second;
}

// In the child: the process ends abruptly in the middle of its n-th row change.
int cambiosHastaCorte = 0;
// SQLite calls this during the statement, before its commit. With a count of 3, two calls lower it
// to 1 and the third reaches 0 and ends the process, with no destructor run and no connection
// closed. In the parent the count stays 0, so its own runs are not cut.
void ContarCambio(void*, int, const char*, const char*, sqlite3_int64) {
    if (cambiosHastaCorte > 0 && --cambiosHastaCorte == 0) _exit(0);
}
// Has the form of an extension's entry point, so SQLite can run it on each connection it opens.
// That puts the hook on the store's connection, which the harness opens out of the test's reach.
int VigilarConexion(sqlite3* db, char**, const sqlite3_api_routines*) {
    sqlite3_update_hook(db, ContarCambio, nullptr);
    return SQLITE_OK;
}

// preparar fills the starting file and actuar makes the update under test. Keys of one group must
// land together, while separate groups may land apart.
struct CasoCorte {
    const char* caso;
    std::function<void(engine::SettingsStore&)> preparar;
    std::function<void(test::Harness&)> actuar;
    std::vector<std::vector<std::string>> grupos;  // keys that change together
};

void Veterano(engine::SettingsStore& s, int dificultad) {
    s.setInt(std::string(kDatosInicialesCargados), 1);
    s.setInt(std::string(kDificultad), dificultad);
    for (int modo : {1, 2})
        for (auto c : kCategorias) s.setInt(ClaveKVTTotal(c, PalabraModo(modo)), 200);
}

// The keys in mas stay in front, and the first key of a group is the one the test requires to
// change. KVT(1, KVT(2)) gives the totals of mode 2 followed by those of mode 1.
std::vector<std::string> KVT(int modo, std::vector<std::string> mas = {}) {
    for (auto c : kCategorias) mas.push_back(ClaveKVTTotal(c, PalabraModo(modo)));
    return mas;
}

const CasoCorte kCasos[] = {
    {"AbsenceDecayAndItsDate",
     [](auto& s) {
         Veterano(s, 2);
         s.setString(std::string(kFechaUltimaVezAbierto), "2026-12-18");  // 35 points
         s.setInt(std::string(kEntrenando), 1);
         s.setInt(std::string(kUltimoJuegoEntrenamiento), 3);
     },
     [](auto& h) { h.load("InicioGeneral"); },
     {KVT(2, {std::string(kFechaUltimaVezAbierto)}),
      {std::string(kEntrenando), std::string(kUltimoJuegoEntrenamiento)}}},
    {"FirstRunDefaults", [](auto&) {}, [](auto& h) { h.load("InicioBienvenida"); }, {[] {
         auto v = KVT(1, KVT(2));
         for (auto k : {kSonidoActivado, kMonedas, kFechaUltimaVezAbierto}) v.emplace_back(k);
         return v;
     }()}},
    {"StatisticsCapAt1000",
     [](auto& s) {
         // The totals of 200 are then replaced by 1500 for mode 1 alone, above the cap, so that
         // opening the statistics has something to write.
         Veterano(s, 1);
         for (auto c : kCategorias) s.setInt(ClaveKVTTotal(c, "Relax"), 1500);
     },
     [](auto& h) { h.load("Estadisticas"); },
     {KVT(1)}},
    {"ClearingAGamesRecordAndLevel",
     [](auto& s) {
         Veterano(s, 1);
         s.setInt("EncuentrameRecordRelax", 40);
         s.setInt("NivelJuegoRelaxEncuentrame", 9);
     },
     [](auto& h) {
         h.load("Encuentrame");
         h.call("BorrarDatosEsteJuego");
     },
     {{"EncuentrameRecordRelax", "NivelJuegoRelaxEncuentrame"}}},
};

class CortesAlmacen : public ::testing::TestWithParam<CasoCorte> {};

// An uncut run gives the expected end state. Then fresh copies of the starting file are updated by
// a child that dies at row change 1, 2, 3 and so on, until a child gets to the end. With 7 row
// changes, children 1 to 7 are cut and the eighth finishes.
TEST_P(CortesAlmacen, EachGroupLandsWholeOrNotAtAll) {
    const CasoCorte& c = GetParam();
    test::TempDir dir;
    const std::string original = dir.file("original.db");
    {
        // The block closes the store before its file is read and copied.
        engine::Log log;
        log.echo = false;
        engine::SettingsStore s(original, log);
        c.preparar(s);
    }
    const auto correr = [&](const std::string& archivo) {
        test::HarnessOptions o;
        o.storePath = archivo;
        test::Harness h(o);
        c.actuar(h);
    };
    const Instantanea antes = Leer(original);
    const std::string entero = dir.file("entero.db");
    fs::copy_file(original, entero);
    correr(entero);
    const Instantanea despues = Leer(entero);
    // A group that did not change would match both the old and the new state, and the checks below
    // would prove nothing.
    for (const auto& grupo : c.grupos)
        ASSERT_NE(Valor(antes, grupo[0]), Valor(despues, grupo[0])) << "the group must change";

    bool completo = false;
    for (int corte = 1; !completo && corte < 200; ++corte) {
        const std::string archivo = dir.file("corte" + std::to_string(corte) + ".db");
        fs::copy_file(original, archivo);
        // fork copies unwritten output as well; flushing first keeps it from being printed twice.
        std::fflush(nullptr);
        const pid_t hijo = fork();
        ASSERT_GE(hijo, 0);
        if (hijo == 0) {
            // Registered in the child alone and before the harness opens its store, since only
            // connections opened later get the hook.
            sqlite3_auto_extension(reinterpret_cast<void (*)()>(VigilarConexion));
            cambiosHastaCorte = corte;
            correr(archivo);
            // Code 2 tells a finished run from a cut one, which ends with 0. Leaving by _exit also
            // keeps the child from going on with the parent's tests.
            _exit(2);  // every write landed before the n-th
        }
        int estado = 0;
        ASSERT_EQ(waitpid(hijo, &estado, 0), hijo);
        ASSERT_TRUE(WIFEXITED(estado)) << "kill at write " << corte;
        completo = WEXITSTATUS(estado) == 2;

        const Instantanea cortada = Leer(archivo);
        for (const auto& grupo : c.grupos) {
            // Both start true and each key may clear them. One new key beside one old key clears
            // both, which is the half-written group being looked for.
            bool comoAntes = true, comoDespues = true;
            for (const auto& k : grupo) {
                comoAntes = comoAntes && Valor(cortada, k) == Valor(antes, k);
                comoDespues = comoDespues && Valor(cortada, k) == Valor(despues, k);
            }
            EXPECT_TRUE(comoAntes || comoDespues)
                << "kill at write " << corte << ": " << grupo[0] << " is "
                << Valor(cortada, grupo[0]) << " beside " << grupo.back() << " "
                << Valor(cortada, grupo.back());
        }
        // Also run after the child that finished, where a second start must change nothing. The
        // whole file is compared, so keys outside the groups count too.
        correr(archivo);  // the next start
        EXPECT_EQ(Leer(archivo), despues) << "kill at write " << corte;
    }
    // False if 199 cuts were not enough to reach the end, so that some writes were left untried.
    EXPECT_TRUE(completo);
}

INSTANTIATE_TEST_SUITE_P(Tienda, CortesAlmacen, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return std::string(info.param.caso); });

}  // namespace
}  // namespace quivela::prueba
