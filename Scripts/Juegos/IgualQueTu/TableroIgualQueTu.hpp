#pragma once
#include <array>
#include <vector>

namespace engine {
class Random;
}

namespace quivela {

// One IgualQueTu panel: 4 columns by 6 rows, slot = row * 4 + column with row 0 at the top;
// each slot holds a picture number (1 to 17) or 0 when empty. A column is a stack from the
// bottom row up without gaps: its k-th picture from the bottom lies in slot 20 + column - 4k.
inline constexpr int kColumnasPanel = 4;
inline constexpr int kFilasPanel = 6;
inline constexpr int kHuecosPanel = kColumnasPanel * kFilasPanel;
using PanelIgualQueTu = std::array<int, kHuecosPanel>;
using AlturasColumnas = std::array<int, kColumnasPanel>;

// The slot of the k-th picture from the bottom of a column.
constexpr int HuecoDePila(int columna, int k) {
    return (kFilasPanel - 1 - k) * kColumnasPanel + columna;
}

// The model's column heights: four draws from 1 to 4, then single columns raised (up to 5)
// or lowered (down to 1) at random until they add up to n. n is kept within 4 to 20, the
// sums the heights can reach, so the adjustment always ends.
AlturasColumnas SortearAlturas(engine::Random& azar, int n);

// The model panel: columns 0 to 3 stacked bottom up, each picture taken at random out of
// `elegidos` (so every chosen number is placed once while they last).
PanelIgualQueTu ApilarModelo(engine::Random& azar, const AlturasColumnas& alturas,
                             std::vector<int> elegidos);

// The player panel: the model with `extras` pictures inserted, each into a column with room
// (height at most 5), at a random position below its top, the pictures above it moved up one
// slot; an inserted picture is any number 1 to 17. The top picture of every column stays the
// model's. `alturas` become the player's heights.
PanelIgualQueTu InsertarExtras(engine::Random& azar, const PanelIgualQueTu& modelo,
                               AlturasColumnas& alturas, int extras);

// Takes the picture out of a slot: the pictures above it in its column fall one slot.
// An empty slot or one off the panel changes nothing; false then.
bool QuitarImagen(PanelIgualQueTu& panel, int hueco);

}  // namespace quivela
