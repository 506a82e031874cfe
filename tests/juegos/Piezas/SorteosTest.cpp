/*
 * Tests the random draws: distinct picks, free slots, shuffles and draws that avoid the previous
 * value. Each test seeds its own generator, so a run repeats exactly. Single draws are checked
 * against rules that hold for any outcome, while loops of hundreds of draws show that every
 * allowed value turns up.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <numeric>
#include <set>

#include "Scripts/Juegos/Piezas/Sorteos.hpp"
#include "engine/core/Random.hpp"

namespace quivela {
namespace {

std::vector<int> Del1Al(int n) {
    std::vector<int> v(static_cast<std::size_t>(n));
    std::iota(v.begin(), v.end(), 1);
    return v;
}

TEST(Sorteos, SorteoDistintoRepartePorLaCopia) {
    engine::Random random(5);
    const std::vector<int> totales = Del1Al(17);
    // Leftover contents, 99 here and 42 below, must be replaced by the draw, not added to. The
    // same vectors then serve every round.
    std::vector<int> copia{99};
    std::vector<int> elegidos{42};
    for (int n : {3, 8, 12, 17}) {
        SorteoDistinto(random, totales, copia, elegidos, n);
        ASSERT_EQ(elegidos.size(), static_cast<std::size_t>(n));
        std::set<int> todos(elegidos.begin(), elegidos.end());
        EXPECT_EQ(todos.size(), elegidos.size()) << "repeated picture";
        todos.insert(copia.begin(), copia.end());
        EXPECT_EQ(todos, std::set<int>(totales.begin(), totales.end()));
        // The union above plus matching sizes proves the two lists share nothing: drawing 3 of 17
        // leaves 14 in the copy.
        EXPECT_EQ(copia.size() + elegidos.size(), totales.size());
    }
    // Asking for more than there is gives everything once and empties the copy.
    SorteoDistinto(random, totales, copia, elegidos, 20);
    EXPECT_EQ(elegidos.size(), 17u);
    EXPECT_TRUE(copia.empty());
}

TEST(Sorteos, CadaImagenEnSuPropioHueco) {
    engine::Random random(9);
    std::vector<int> libres = Del1Al(30);
    const std::vector<int> huecos = SortearHuecos(random, libres, 12);
    ASSERT_EQ(huecos.size(), 12u);
    EXPECT_EQ(std::set<int>(huecos.begin(), huecos.end()).size(), 12u);
    // Drawn slots are taken out of the caller's list: 30 - 12 = 18 stay free, and the request for
    // 40 below gets just those.
    EXPECT_EQ(libres.size(), 18u);
    for (int h : huecos) {
        EXPECT_GE(h, 1);
        EXPECT_LE(h, 30);
        EXPECT_EQ(std::count(libres.begin(), libres.end(), h), 0);
    }
    EXPECT_EQ(SortearHuecos(random, libres, 40).size(), 18u);
}

TEST(Sorteos, BarajarMueveCadaElementoUnaVez) {
    engine::Random random(3);
    const std::vector<int> lista = Del1Al(10);
    std::map<int, int> primeros;  // every element comes first some time
    for (int i = 0; i < 400; ++i) {
        std::vector<int> b = Barajar(random, lista);
        ++primeros[b.front()];
        // The source list is ascending, so sorting the shuffle must give it back; a lost or
        // doubled element would show.
        std::sort(b.begin(), b.end());
        ASSERT_EQ(b, lista);
    }
    EXPECT_EQ(primeros.size(), 10u);
    EXPECT_TRUE(Barajar(random, {}).empty());
}

TEST(Sorteos, ElSorteoSinRepetirNuncaDaElAnterior) {
    engine::Random random(7);
    std::set<int> vistos;
    for (int i = 0; i < 300; ++i) {
        // The upper bound is excluded: the range is 0 to 3, and without 2 that leaves 0, 1 and 3.
        const int v = SorteoSinRepetir(random, 0, 4, 2);
        ASSERT_NE(v, 2);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 4);
        vistos.insert(v);
    }
    EXPECT_EQ(vistos, std::set<int>({0, 1, 3}));
    // A range of one value gives it, also when it is the previous one.
    EXPECT_EQ(SorteoSinRepetir(random, 5, 6, 5), 5);

    // The previous value is in the pool twice, so it has to be avoided by value, not by position.
    const std::vector<int> pool{4, 9, 4, 12};
    vistos.clear();
    for (int i = 0; i < 300; ++i) {
        const int v = ElementoSinRepetir(random, pool, 4);
        ASSERT_NE(v, 4);
        vistos.insert(v);
    }
    EXPECT_EQ(vistos, std::set<int>({9, 12}));
    // When the pool holds nothing but the previous value, that value is returned; an empty pool
    // gives 0.
    const std::vector<int> soloUno{8, 8};
    EXPECT_EQ(ElementoSinRepetir(random, soloUno, 8), 8);
    EXPECT_EQ(ElementoSinRepetir(random, {}, 8), 0);
    EXPECT_NE(ElementoSinRepetir(random, pool, 0), 0);  // no previous value yet
}

}  // namespace
}  // namespace quivela
