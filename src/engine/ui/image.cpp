/*
 * Clamps the fill fraction, testing NaN first because both range comparisons are false for it.
 */
#include "engine/ui/image.h"

#include <cmath>

namespace engine {

void Image::SetFillAmount(float amount) {
  if (std::isnan(amount)) amount = 0;
  fillAmount = amount < 0 ? 0 : (amount > 1 ? 1 : amount);
}

}  // namespace engine
