/*
 * Tests the random draws behind a round with fixed seeds: which pictures appear, which slots they
 * take and which stops the route makes. The draws share no state except the generator and the
 * vectors the caller passes in, so each test keeps those vectors between calls to see what a call
 * leaves in them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <set>

#include "Scripts/Juegos/SorteosSigueElCamino.hpp"
#include "engine/core/Random.hpp"

namespace quivela {
namespace {

// Slots and pictures are numbered from 1, while the routes tested below hold indices from 0.
std::vector<int> Del1Al(int n) {
    std::vector<int> v(static_cast<std::size_t>(n));
    std::iota(v.begin(), v.end(), 1);
    return v;
}

TEST(SorteosSigueElCamino, SorteoDistintoRepartePorLaCopia) {
    engine::Random random(5);
    const std::vector<int> totales = Del1Al(17);
    // 99 and 42 lie outside 1 to 17, so leftovers from before the call would break the set
    // comparison below.
    std::vector<int> copia{99};
    std::vector<int> elegidos{42};
    for (int n : {3, 8, 12, 17}) {
        SorteoDistinto(random, totales, copia, elegidos, n);
        ASSERT_EQ(elegidos.size(), static_cast<std::size_t>(n));
        std::set<int> todos(elegidos.begin(), elegidos.end());
        EXPECT_EQ(todos.size(), elegidos.size()) << "repeated picture";
        // Chosen and remaining together must give back 1 to 17: with n = 3, 3 chosen and 14 left.
        todos.insert(copia.begin(), copia.end());
        EXPECT_EQ(todos, std::set<int>(totales.begin(), totales.end()));
        EXPECT_EQ(copia.size() + elegidos.size(), totales.size());
    }
    // Asking for 20 of 17 gives all 17 and empties the copy, without repeats to make up the
    // number.
    SorteoDistinto(random, totales, copia, elegidos, 20);
    EXPECT_EQ(elegidos.size(), 17u);
    EXPECT_TRUE(copia.empty());
}

TEST(SorteosSigueElCamino, CadaImagenEnSuPropioHueco) {
    engine::Random random(9);
    std::vector<int> libres = Del1Al(30);
    const std::vector<int> huecos = SortearHuecos(random, libres, 12);
    ASSERT_EQ(huecos.size(), 12u);
    EXPECT_EQ(std::set<int>(huecos.begin(), huecos.end()).size(), 12u);
    EXPECT_EQ(libres.size(), 18u);
    for (int h : huecos) {
        EXPECT_GE(h, 1);
        EXPECT_LE(h, 30);
        EXPECT_EQ(std::count(libres.begin(), libres.end(), h), 0);
    }
    // The first draw took its 12 slots out of libres, so a request for 40 gets the 18 left.
    EXPECT_EQ(SortearHuecos(random, libres, 40).size(), 18u);
}

TEST(SorteosSigueElCamino, ElRecorridoNuncaRepiteLaParadaAnterior) {
    engine::Random random(13);
    bool vuelve = false;  // some route comes back to a slot (A, B, A)
    for (int i = 0; i < 500; ++i) {
        // Runs through 2 to 12 slots and routes of 4 to 10 stops.
        const int huecos = 2 + i % 11;
        const std::vector<int> r = SortearRecorrido(random, huecos, 4 + i % 7);
        ASSERT_EQ(r.size(), static_cast<std::size_t>(4 + i % 7));
        for (std::size_t k = 0; k < r.size(); ++k) {
            EXPECT_GE(r[k], 0);
            EXPECT_LT(r[k], huecos);
            if (k > 0) {
                EXPECT_NE(r[k], r[k - 1]);
            }
            if (k > 1 && r[k] == r[k - 2]) vuelve = true;
        }
    }
    EXPECT_TRUE(vuelve);
}

TEST(SorteosSigueElCamino, RecorridosConPocosHuecos) {
    engine::Random random(1);
    const std::vector<int> dos = SortearRecorrido(random, 2, 5);
    // With two slots and no immediate repeat, the route can only alternate.
    for (std::size_t k = 2; k < dos.size(); ++k) EXPECT_EQ(dos[k], dos[k - 2]);
    // A single slot leaves no other choice, so here the stop does repeat.
    EXPECT_EQ(SortearRecorrido(random, 1, 3), std::vector<int>({0, 0, 0}));
    EXPECT_TRUE(SortearRecorrido(random, 0, 4).empty());
    EXPECT_TRUE(SortearRecorrido(random, 5, 0).empty());
}

}  // namespace
}  // namespace quivela
