// Updates of several keys killed at every write: after the kill each group of keys holds
// either all its old values or all its new ones, and the next start ends where a run without
// a kill ends (the absence decay is never taken twice). Two copies of the game started
// together on one store leave it as one copy does.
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
    Instantanea out;
    sqlite3* db = nullptr;
    sqlite3_open(archivo.c_str(), &db);
    // If the file has no settings table the statement stays null, sqlite3_step on it returns no
    // row and the map comes back empty.
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "SELECT key, kind, value FROM settings", -1, &st, nullptr);
    // Kind and value are joined with a colon, so a key that keeps its text but changes its kind
    // still counts as changed.
    while (sqlite3_step(st) == SQLITE_ROW)
        out[reinterpret_cast<const char*>(sqlite3_column_text(st, 0))] =
            std::string(reinterpret_cast<const char*>(sqlite3_column_text(st, 1))) + ":" +
            reinterpret_cast<const char*>(sqlite3_column_text(st, 2));
    sqlite3_finalize(st);
    sqlite3_close(db);
    return out;
}

// An absent key reads as a value of its own, so rows that are added or deleted compare like rows
// that change.
std::string Valor(const Instantanea& i, const std::string& clave) {
    auto it = i.find(clave);
    return it == i.end() ? "<none>" : it->second;
}

// In the child: the process ends abruptly in the middle of its n-th row change.
int cambiosHastaCorte = 0;
// Zero means no cut. With 3, two changes pass and the third ends the process inside its statement,
// before the commit; _exit runs no destructors, so nothing gets to finish the transaction or close
// the store in order.
void ContarCambio(void*, int, const char*, const char*, sqlite3_int64) {
    if (cambiosHastaCorte > 0 && --cambiosHastaCorte == 0) _exit(0);
}
// Has the shape of an SQLite extension's entry point, so that sqlite3_auto_extension can run it on
// each connection as it opens. That is how the hook reaches the connection the store opens for
// itself; a result other than SQLITE_OK would make the opening fail.
int VigilarConexion(sqlite3* db, char**, const sqlite3_api_routines*) {
    sqlite3_update_hook(db, ContarCambio, nullptr);
    return SQLITE_OK;
}

// A store file in `dir` holding what `preparar` writes, closed.
std::string Preparado(const test::TempDir& dir,
                      const std::function<void(engine::SettingsStore&)>& preparar) {
    const std::string archivo = dir.file("original.db");
    engine::Log log;
    log.echo = false;
    // Declared after the log it is given, so it is destroyed first; the store is closed by the
    // time the caller copies the file.
    engine::SettingsStore s(archivo, log);
    preparar(s);
    return archivo;
}

// The same actuar runs whole, cut short and once more after the cut, always on a store that
// preparar filled. The first key of each group must be one that actuar changes, as the test checks
// that key to know the group is exercised.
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

// The totals go after the keys passed in, so a key given in `mas` stays first and is the one the
// test requires to change, as with the date in the absence case.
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
         // Nothing is prepared, so every key here has to be written by the welcome scene. The
         // inner KVT call lists mode 2 and the outer adds mode 1: the totals of both modes, the
         // sound, the coins and the date form one group.
         auto v = KVT(1, KVT(2));
         for (auto k : {kSonidoActivado, kMonedas, kFechaUltimaVezAbierto}) v.emplace_back(k);
         return v;
     }()}},
    {"StatisticsCapAt1000",
     [](auto& s) {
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
         // Row changes made by the load count towards the cut too, so a low n may end the process
         // before BorrarDatosEsteJuego is called; the group then still holds its old values.
         h.load("Encuentrame");
         h.call("BorrarDatosEsteJuego");
     },
     {{"EncuentrameRecordRelax", "NivelJuegoRelaxEncuentrame"}}},
};

class CortesAlmacen : public ::testing::TestWithParam<CasoCorte> {};

TEST_P(CortesAlmacen, EachGroupLandsWholeOrNotAtAll) {
    const CasoCorte& c = GetParam();
    test::TempDir dir;
    const std::string original = Preparado(dir, c.preparar);
    // The harness is destroyed when the lambda returns, so the store is closed before Leer or a
    // copy looks at the file.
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
    // A group that never changes would match both the old and the new values at every cut and
    // prove nothing.
    for (const auto& grupo : c.grupos)
        ASSERT_NE(Valor(antes, grupo[0]), Valor(despues, grupo[0])) << "the group must change";

    bool completo = false;
    // Each round cuts one change later, until the run ends before its cut. If it makes 5 changes,
    // cuts 1 to 5 end with status 0, cut 6 is never reached and status 2 ends the loop. The limit
    // of 200 stops a run that would never complete, and the check after the loop then fails.
    for (int corte = 1; !completo && corte < 200; ++corte) {
        const std::string archivo = dir.file("corte" + std::to_string(corte) + ".db");
        fs::copy_file(original, archivo);
        // Output still in the buffers would be inherited by the child and could be printed twice.
        std::fflush(nullptr);
        const pid_t hijo = fork();
        ASSERT_GE(hijo, 0);
        if (hijo == 0) {
            // Registered in the child alone and before the harness opens the store: the parent's
            // own connections must stay without the hook, since it repeats the run on the same
            // file later.
            sqlite3_auto_extension(reinterpret_cast<void (*)()>(VigilarConexion));
            cambiosHastaCorte = corte;
            correr(archivo);
            _exit(2);  // every write landed before the n-th
        }
        int estado = 0;
        ASSERT_EQ(waitpid(hijo, &estado, 0), hijo);
        // A cut is an ordinary exit with status 0, so an end by signal is a real crash and not the
        // kill being tested.
        ASSERT_TRUE(WIFEXITED(estado)) << "kill at write " << corte;
        completo = WEXITSTATUS(estado) == 2;

        // Opening the file for reading also lets SQLite undo what the dead process left
        // uncommitted, so this is the state the next start finds.
        const Instantanea cortada = Leer(archivo);
        for (const auto& grupo : c.grupos) {
            // A single key that is still old rules out comoDespues and a single new one rules out
            // comoAntes, so a mixed group ends with both false. Keys whose value is the same
            // before and after fit either side.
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
        correr(archivo);  // the next start
        // The whole store is compared, not only the groups: points taken without their date would
        // be taken again here and show up. In the last round, where no cut fell, it also checks
        // that a second start changes nothing more.
        EXPECT_EQ(Leer(archivo), despues) << "kill at write " << corte;
    }
    EXPECT_TRUE(completo);
}

INSTANTIATE_TEST_SUITE_P(Tienda, CortesAlmacen, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return std::string(info.param.caso); });

struct CasoDosCopias {
    const char* caso;
    std::function<void(engine::SettingsStore&)> preparar;
    const char* escena;
};

const CasoDosCopias kDosCopias[] = {
    {"AbsenceDecay",
     [](auto& s) {
         Veterano(s, 2);
         for (auto c : kCategorias) s.setInt(ClaveKVTTotal(c, "Desafio"), 500);
         s.setString(std::string(kFechaUltimaVezAbierto), "2026-12-16");  // 10 days: 35 points
     },
     "InicioGeneral"},
    {"FirstRunDefaults", [](auto&) {}, "InicioBienvenida"},
    {"EvaluationResults",
     [](auto& s) {
         s.setInt(std::string(kDificultad), 1);
         for (auto c : kCategorias) s.setInt(ClaveKVTTotal(c, "Relax"), 300);
         for (int n = 1; n <= 4; ++n) s.setInt("JuegoInicial_" + std::to_string(n), 900);
     },
     "ResultadosEvaluacion"},
    {"TrainingPlan",
     [](auto& s) {
         Veterano(s, 1);
         s.setString("FechaUltimoEntrenamiento", "2026-12-25");
     },
     "EntrenamientoDiario"},
};

// The keys whose values differ between two stores.
std::string Diferencias(const Instantanea& a, const Instantanea& b) {
    // The first loop finds keys of `a` that differ in `b` or are absent there, the second those
    // that only `b` has. Each is written as key, value in `a`, slash, value in `b`.
    std::string out;
    for (const auto& [clave, valor] : a)
        if (Valor(b, clave) != valor) out += " " + clave + " " + valor + "/" + Valor(b, clave);
    for (const auto& [clave, valor] : b)
        if (!a.count(clave)) out += " " + clave + " <none>/" + valor;
    return out;
}

class DosCopias : public ::testing::TestWithParam<CasoDosCopias> {};

// Each copy has a seed of its own, so that two draws would not agree by chance: the store
// ends as one copy of either seed leaves it.
TEST_P(DosCopias, StartedTogetherTheyLeaveTheStoreAsOneCopyDoes) {
    const CasoDosCopias& c = GetParam();
    test::TempDir dir;
    const std::string original = Preparado(dir, c.preparar);
    // Opens the scene on a copy of the store in one child process per seed, all let go at once.
    const auto correr = [&](const std::string& archivo, std::vector<std::uint64_t> semillas) {
        // copy_file fails on a file that already exists, so each call needs a name of its own.
        fs::copy_file(original, archivo);
        int barrera[2];
        EXPECT_EQ(pipe(barrera), 0);
        std::fflush(nullptr);
        std::vector<pid_t> hijos;
        for (std::uint64_t semilla : semillas) {
            const pid_t hijo = fork();
            if (hijo == 0) {
                // The read returns 0 only once every writing end is closed. A child that kept its
                // own copy open would wait for ever; with this one closed, the parent's close
                // after the last fork lets all the children go together.
                close(barrera[1]);
                char nada;
                if (read(barrera[0], &nada, 1) != 0) _exit(3);  // the end of the pipe: go
                test::HarnessOptions o;
                o.storePath = archivo;
                o.seed = semilla;
                {
                    // In a block of its own so that the harness is destroyed and its store closed
                    // before _exit, which would skip the destructor. The child must leave by
                    // _exit, or it would carry on with the test run as a second parent.
                    test::Harness h(o);
                    h.load(c.escena);
                    h.frames(1);
                }
                _exit(0);
            }
            hijos.push_back(hijo);
        }
        close(barrera[0]);
        close(barrera[1]);
        // All children are waited for before the file is read, so no copy is still writing. Status
        // 3, from a failed barrier, counts as a failure too.
        for (pid_t hijo : hijos) {
            int estado = 0;
            EXPECT_EQ(waitpid(hijo, &estado, 0), hijo);
            EXPECT_TRUE(WIFEXITED(estado) && WEXITSTATUS(estado) == 0);
        }
        return Leer(archivo);
    };
    const Instantanea unaA = correr(dir.file("a.db"), {1}), unaB = correr(dir.file("b.db"), {2});
    ASSERT_NE(unaA, Leer(original)) << "the scene must change the store";
    // How the two copies interleave varies from run to run, hence 20 rounds, each on a fresh copy
    // of the store. Matching one of the single runs in full is required: a store with some keys
    // from seed 1 and others from seed 2 equals neither.
    for (int ronda = 0; ronda < 20; ++ronda) {
        const Instantanea juntas =
            correr(dir.file("ronda" + std::to_string(ronda) + ".db"), {1, 2});
        EXPECT_TRUE(juntas == unaA || juntas == unaB)
            << "round " << ronda << ":" << Diferencias(unaA, juntas);
    }
}

INSTANTIATE_TEST_SUITE_P(Tienda, DosCopias, ::testing::ValuesIn(kDosCopias),
                         [](const auto& info) { return std::string(info.param.caso); });

}  // namespace
}  // namespace quivela::prueba
