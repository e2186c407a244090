/*
 * Pins down how records are written to JSON, read back and copied, with a small family of Ware,
 * Blade and Sabre held by a Chest. Macros name the members of a class, and a base's members are
 * written before those of the class derived from it. The tests compare whole JSON strings, so
 * member order and `$type` tags are part of what they check. On reading, a tag selects the class
 * to build, the members are filled in, and AfterRead then repairs what was read.
 */
#include <gmock/gmock.h>

#include "engine/core/AnyRecord.h"
#include "engine/core/Record.h"

namespace kelmora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Members count from 0, so Bronze is written as 1 and a 2 reads back as Gold.
KELMORA_ENUM(Metal, Iron, Bronze, Gold);

struct Rune {
    float glow = 0.5f;
    // The computed `lit` is written from `glow` but has no storage: on reading, its value is
    // skipped, even one of the wrong type.
    KELMORA_FIELDS(glow, KELMORA_COMPUTED(lit, glow > 0))
};

class Ware : public Record {
public:
    // A property writes the result of Worth() but reads into `worth_`. A class that overrides
    // Worth() therefore writes its own value, and the number read back does not change what it
    // returns.
    KELMORA_RECORD(Ware, Record, name, KELMORA_PROPERTY(worth, Worth(), worth_))

    std::string name;

    virtual int Worth() const { return worth_; }

private:
    int worth_ = 1;
};

class Blade : public Ware {
public:
    // The private member is listed as `edge`, its name in the JSON, while the value lives in
    // `edge_`.
    KELMORA_RECORD(Blade, Ware, metal, rune, KELMORA_PRIVATE(edge))

    Metal metal = Metal::Bronze;
    std::shared_ptr<Rune> rune;

    int Worth() const override { return 10 * edge_; }
    // Runs after the members are read, so an `edge` of 99 becomes 9 and Worth() then gives 90.
    void AfterRead() override { edge_ = std::clamp(edge_, 0, 9); }

private:
    int edge_ = 2;
};

class Sabre : public Blade {
public:
    KELMORA_RECORD(Sabre, Blade)
};

class Chest : public Record {
public:
    KELMORA_RECORD(Chest, Record, wares, slots, shelves, kind, extra)

    std::vector<std::shared_ptr<Ware>> wares;
    // Unlike `wares`, this has a fixed length, so a null is a meaningful empty place and has to
    // survive reading and writing.
    std::array<std::shared_ptr<Blade>, 2> slots;
    std::map<std::string, std::optional<std::shared_ptr<Ware>>> shelves;
    const RecordClass* kind = nullptr;
    AnyRecord extra;
};

KELMORA_REGISTER(Ware);
KELMORA_REGISTER(Blade);
KELMORA_REGISTER(Sabre);
KELMORA_REGISTER(Chest);

std::shared_ptr<Sabre> RunedSabre() {
    auto sabre = std::make_shared<Sabre>();
    sabre->name = "青锋";
    sabre->rune = std::make_shared<Rune>();
    return sabre;
}

TEST(Record, TagsOnlyWhatDiffersFromItsDeclaredClassAndNeverTheRoot) {
    const std::shared_ptr<Ware> sabre = RunedSabre();
    EXPECT_EQ(ToJson(sabre), R"({"name":"青锋","worth":20,"metal":1,"rune":{"glow":0.5,"lit":true},"edge":2})");

    Chest chest;
    // The list is declared to hold Ware, so the plain Ware goes untagged and the Blade needs a
    // `$type`. The Blade in `slots` gets no tag, because Blade is what that member declares.
    chest.wares = {std::make_shared<Ware>(), std::make_shared<Blade>()};
    chest.slots[1] = std::make_shared<Blade>();
    chest.kind = &Blade::kClass;
    const std::string text =
        R"({"wares":[{"name":null,"worth":1},)"
        R"({"$type":"Blade, Kelmora","name":null,"worth":20,"metal":1,"rune":null,"edge":2}],)"
        R"("slots":[null,{"name":null,"worth":20,"metal":1,"rune":null,"edge":2}],"shelves":{},)"
        R"("kind":"Blade, Kelmora, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null","extra":null})";
    EXPECT_EQ(ToJson(chest), text);
    // Writing what was just read must give the same text, which also proves that the untagged
    // entries come back as their declared classes.
    EXPECT_EQ(ToJson(FromJson<Chest>(text)), text);
}

TEST(Record, ReadsMembersInAnyOrderSkipsUnknownOnesAndKeepsDefaults) {
    // The tag comes after some of the members it governs, so the class cannot be settled from the
    // first member alone. `edge` belongs to Blade, not to the requested Ware, and must still be
    // applied once Sabre is known.
    const auto ware = FromJson<std::shared_ptr<Ware>>(
        R"({"edge":99,"colour":[{}],"rune":{"lit":"ignored"},"$type":"Sabre, Kelmora","name":"刀"})");
    ASSERT_TRUE(ware->IsExactly<Sabre>());
    EXPECT_EQ(ToJson(ware), R"({"name":"刀","worth":90,"metal":1,"rune":{"glow":0.5,"lit":true},"edge":9})");
    EXPECT_EQ(FromJson<Ware>(R"({"worth":7})").Worth(), 7);
}

TEST(Record, ListsDropNullsWhileSlotsKeepTheirPlacesAtAnyLength) {
    // The two nulls fare differently: the list closes up to one ware, while the array keeps its
    // first place empty. Of the four entries for `slots`, those beyond its two places are ignored.
    const auto chest = FromJson<Chest>(R"({"wares":[null,{}],"slots":[null,{},{},{}]})");
    EXPECT_THAT(chest.wares, ElementsAre(testing::NotNull()));
    EXPECT_THAT(chest.slots, ElementsAre(nullptr, testing::NotNull()));
    EXPECT_THAT(FromJson<Chest>(R"({"slots":[{}]})").slots, ElementsAre(testing::NotNull(), nullptr));
}

TEST(Record, AnEnumerationOnlyEverHoldsAMember) {
    EXPECT_EQ(FromJson<Blade>(R"({"metal":2})").metal, Metal::Gold);
    EXPECT_EQ(FromJson<Blade>(R"({"metal":"Iron"})").metal, Metal::Iron);
    // Numbers outside 0 to 2 give Bronze, the member's initial value, rather than an error. An
    // unknown name such as "Tin" does throw, as the list of refused texts below shows.
    EXPECT_EQ(FromJson<Blade>(R"({"metal":3})").metal, Metal::Bronze);
    EXPECT_EQ(FromJson<Blade>(R"({"metal":-1})").metal, Metal::Bronze);
}

TEST(Record, RefusesForeignClassesAndShapes) {
    for (const char* text : {
             R"([])",
             R"({"wares":{}})",
             R"({"wares":[3]})",
             R"({"wares":[{"$type":7}]})",
             R"({"wares":[{"$type":"Nothing, Kelmora"}]})",
             R"({"wares":[{"$type":"Chest, Kelmora"}]})",
             R"({"slots":[{"$type":"Ware, Kelmora"}]})",
             R"({"slots":[{"metal":"Tin"}]})",
             R"({"kind":"Nothing, Kelmora"})",
             R"({"extra":{}})",
             R"({"extra":{"$values":[]}})",
         }) {
        // The text is streamed into the failure message, because the loop would otherwise not tell
        // which entry was accepted.
        EXPECT_THROW(FromJson<Chest>(text), JsonError) << text;
    }
    // The message carries the path to the bad value: each level of nesting puts its member's name
    // in front.
    EXPECT_THAT([] { FromJson<Chest>(R"({"slots":[{"rune":{"glow":true}}]})"); },
                ThrowsMessage<JsonError>(HasSubstr("slots: rune: glow: expected a number")));
}

TEST(Record, AnUntypedMemberKeepsARecordOrAList) {
    AnyRecord one = std::make_shared<Ware>();
    // An untyped member declares no class to compare with, so even a plain Ware is tagged here.
    EXPECT_EQ(ToJson(one), R"({"$type":"Ware, Kelmora","name":null,"worth":1})");
    EXPECT_TRUE(FromJson<AnyRecord>(ToJson(one)).As<Ware>());

    // The list's tag comes from the vector's element type, and that type then serves as the
    // declared class, so a Ware inside needs no tag of its own.
    AnyRecord list = std::vector{std::make_shared<Ware>()};
    EXPECT_EQ(ToJson(list), R"({"$type":"Ware[], Kelmora","$values":[{"name":null,"worth":1}]})");

    list = std::vector<std::shared_ptr<Ware>>{std::make_shared<Ware>(), RunedSabre()};
    const auto read = FromJson<AnyRecord>(ToJson(list));
    EXPECT_EQ(read.AsList<Ware>().size(), 2u);
    // AsList picks out the entries that are of the asked class: both count as Ware, but just one
    // of the two is a Sabre.
    EXPECT_EQ(read.AsList<Sabre>().size(), 1u);
}

TEST(Record, AShallowCopySharesWhatIsNested) {
    const std::shared_ptr<Blade> source = RunedSabre();
    // The argument's static type is Blade, yet the copy must be a Sabre: the copy follows the
    // object's real class and is not cut down to the declared one.
    const auto copy = ShallowCopy(*source);
    EXPECT_NE(copy, source);
    EXPECT_EQ(copy->rune, source->rune);
    EXPECT_TRUE(copy->IsExactly<Sabre>());
    EXPECT_TRUE(copy->Is<Ware>());
    EXPECT_FALSE(copy->IsExactly<Blade>());
    EXPECT_FALSE(copy->Is<Chest>());
}

TEST(Record, ADeepCopySharesNothing) {
    const auto sabre = RunedSabre();
    auto chest = std::make_shared<Chest>();
    // The same sabre is placed in a list, an array, a map and an untyped member, so a copy that
    // shared it through even one of them would show the changes made below.
    chest->wares = {sabre};
    chest->slots[0] = sabre;
    chest->shelves["top"] = sabre;
    chest->extra = std::vector{sabre};
    const std::string before = ToJson(chest);

    const auto copy = DeepCopy(chest);
    sabre->name = "changed";
    // The rune is a level deeper than the sabre, so this catches a copy that duplicates the
    // records but shares what they point to.
    sabre->rune->glow = 0;
    EXPECT_EQ(ToJson(copy), before);
}

}  // namespace
}  // namespace kelmora
