// The flash budget as a picture: one bar for the region (two for the
// ATmega128's halves), each part a box in its colour (fonts in blues, texts in
// greens, the free space hatched, what lies beyond the region's end red), and
// a legend that names every part with its address and bytes.
#pragma once

#include "budget.h"
#include "render.h"

namespace glyphview {

// Where the bars lie, for the readers of the picture: each bar is BUDGET_BAR_WIDTH pixels wide for its
// bytes, from x = BUDGET_MARGIN on, BUDGET_BAR_HEIGHT high, the first from y = BUDGET_FIRST_BAR on and
// each further one BUDGET_BAR_STEP lower.
inline constexpr int BUDGET_MARGIN = 16;
inline constexpr int BUDGET_BAR_WIDTH = 1000;
inline constexpr int BUDGET_BAR_HEIGHT = 48;
inline constexpr int BUDGET_FIRST_BAR = 66;
inline constexpr int BUDGET_BAR_STEP = 76;

picture render_budget(const flash_budget& budget);

}  // namespace glyphview
