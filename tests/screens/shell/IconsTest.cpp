/*
 * Collects the icon paths of the game's items, books, skills and talents into one set, then asks
 * the engine for a sprite for each. Paths come from three sources: objects built by name or kind,
 * random draws, and the text of two data tables.
 */
#include <regex>

#include "engine/core/AssetFolder.h"
#include "engine/ui/Resources.h"
#include "game/model/Elixir.h"
#include "game/model/EquipmentBuilder.h"
#include "game/model/Goods.h"
#include "game/model/HeroBuilder.h"
#include "game/model/RawMaterial.h"
#include "support/screens/ScreenFixture.h"

namespace kelmora {
namespace {

class IconsTest : public ScreenFixture {
protected:
    void Note(const InventoryItemDetail& detail) { icons.insert(detail.icon); }
    void Note(const Book& book) {
        icons.insert(book.icon);
        icons.insert(book.cover);
    }

    void NoteNamedIn(std::string_view table) {
        // The match iterators point into this text and at the regex, so both must be named locals
        // that outlive the loop.
        const std::string text = AssetFolder::ReadText(table, ".json").value();
        const std::regex path(R"(Icons/[^"]+)");
        for (std::sregex_iterator match(text.begin(), text.end(), path); match != std::sregex_iterator(); ++match) {
            icons.insert(match->str());
        }
    }

    // A set, so an icon drawn many times is looked up and reported once.
    std::set<std::string> icons;
};

TEST_F(IconsTest, EveryItemOfTheGameHasItsPicture) {
    for (const char* goods :
         {"FairyStone", "Jade", "ContributeVal", "DirectExp", "EnhancementStone", "StarStone", "Spirit", "BookFragment",
          "ExtendStone", "ElixirReset", "SkillExpBook", "RecruitTicket", "LibraryTicket"}) {
        Note(*RecordCast<InventoryItemDetail>(RecordClass::Find(goods)->create()));
    }
    for (int realm = 1; realm <= 7; ++realm) Note(AdvanceElixir(realm));
    for (const int size : {EnergyElixir::kSmall, EnergyElixir::kLarge}) Note(EnergyElixir(size));
    for (const ElixirType type : kEnumValues<ElixirType>) Note(*ElixirBuilder::RandomElixir(type, 1, false));
    // Random draws make rare icons likely to turn up, not certain. The two tables read below don't
    // depend on luck.
    for (int roll = 0; roll < 1000; ++roll) {
        Note(*EquipmentBuilder::RandomEquipment(1));
        const auto hero = HeroBuilder::RandomHero();
        for (const auto& skill : hero->skills) Note(*skill);
        for (const auto& talent : hero->talents) Note(*talent);
    }
    NoteNamedIn("Data/SkillAssetData");
    NoteNamedIn("Data/RawMaterialData");

    // Guards against a collection that comes out nearly empty, which would let the loop below pass
    // without proving much.
    EXPECT_GT(icons.size(), 160u);  // the covers of the books count too
    for (const std::string& icon : icons) EXPECT_TRUE(engine.Service<Resources>().FindSprite(icon)) << icon;
}

}  // namespace
}  // namespace kelmora
