#include "engine/desktop/Graphics.h"

#include "engine/core/AssetFolder.h"
#include "engine/core/Engine.h"
#include "engine/desktop/Font.h"
#include "engine/ui/Resources.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/Ui.h"

namespace kelmora {
namespace {

// Offers the font to the widgets, which know it only by its widths.
class LoadedFontMetrics final : public FontMetrics {
public:
    explicit LoadedFontMetrics(const Font& font) : font_(font) {}

    float Advance(char32_t character) const override { return font_.Advance(character); }

private:
    const Font& font_;
};

}  // namespace

void InstallGraphics(Engine& engine) {
    engine.Install<Resources>(AssetFolder::Root());
    engine.Install<FontMetrics, LoadedFontMetrics>(engine.Install<Font>());
    engine.Install<Ui>();
}

}  // namespace kelmora
