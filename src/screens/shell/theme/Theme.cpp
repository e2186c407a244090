/*
 * Turns a quality into its colour, or into ivory when the colour's text cannot be parsed.
 */
#include "screens/shell/theme/Theme.h"

#include "game/foundation/UtilText.h"

namespace kelmora {

Color Theme::QualityColor(int quality) {
    return Color::Parse(Util::GetQualityColor(quality)).value_or(kIvory);
}

}  // namespace kelmora
