/*
 * Checks the random routes drawn over a number of slots: their length, their range and that no
 * stop follows itself. Seeds are fixed, so each run draws the same routes.
 */
#include <gtest/gtest.h>

#include "Scripts/Juegos/SigueElCamino/SorteosSigueElCamino.hpp"
#include "engine/core/Random.hpp"

namespace quivela {
namespace {

TEST(SorteosSigueElCamino, ElRecorridoNuncaRepiteLaParadaAnterior) {
    engine::Random random(13);
    bool vuelve = false;  // some route comes back to a slot (A, B, A)
    for (int i = 0; i < 500; ++i) {
        // 2 to 12 slots and lengths 4 to 10; 11 and 7 share no factor, so 500 rounds cover all 77
        // pairs.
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
    // With two slots the no-repeat rule forces strict alternation. A single slot cannot obey it
    // and repeats 0.
    for (std::size_t k = 2; k < dos.size(); ++k) EXPECT_EQ(dos[k], dos[k - 2]);
    EXPECT_EQ(SortearRecorrido(random, 1, 3), std::vector<int>({0, 0, 0}));
    EXPECT_TRUE(SortearRecorrido(random, 0, 4).empty());
    EXPECT_TRUE(SortearRecorrido(random, 5, 0).empty());
}

}  // namespace
}  // namespace quivela
