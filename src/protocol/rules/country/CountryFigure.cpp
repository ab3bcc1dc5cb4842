/*
 * Clamps an index to 1 to 8: 5 stays 5, 200 becomes 8.
 */
#include "protocol/rules/country/CountryFigure.h"

namespace protocol::rules::country {

uint8_t figureTextureVariant(uint8_t chartletIndex) {
    if (chartletIndex == 0) return 1;
    if (chartletIndex > 8) return 8;
    return chartletIndex;
}

} // namespace protocol::rules::country
