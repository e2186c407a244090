/*
 * Builds one row for each attribute, in two columns, and writes the values into them. Rows are
 * named after the entries of kAttrMembers and SetAttrVal finds them again by those names, so both
 * must use the same table. Start draws `attr` once; after a later change SetAttrVal must be called
 * again.
 */
#include "screens/shell/widgets/AttrPanel.h"

#include "game/foundation/UtilText.h"
#include "screens/shell/theme/Node.h"

namespace kelmora {
namespace {

constexpr float kRowHeight = 28;
constexpr float kRowGap = 3;
// The last row has no gap under it. Ten attributes make five rows a side: 31 * 5 - 3 = 152.
constexpr float kColumnsHeight = (kRowHeight + kRowGap) * (kAttrMembers.size() / 2.0f) - kRowGap;

}  // namespace

void AttrPanel::Build(Node root) {
    // The margins 38 and 24 add up to the extra 62, so the columns keep exactly the height their
    // rows need.
    AddColumns(root.PopupFrame("详细属性", {360, kColumnsHeight + 62})).Fill({20, 38, 20, 24});
}

Node AttrPanel::AddColumns(Node parent) {
    const Node columns = parent.Group("Attrs").Sized(320, kColumnsHeight).With<AttrPanel>();
    columns.With<RowLayout>(LayoutStyle{.spacing = {Theme::kGap, 0}, .fill = true});
    const std::array sides{columns.Group("Left"), columns.Group("Right")};
    for (const Node& side : sides) side.With<Flexible>().AsColumn(kRowGap);

    for (size_t i = 0; i < kAttrMembers.size(); ++i) {
        const AttrMember& member = kAttrMembers[i];
        // Even entries go left and odd ones right, so the table reads across, then down.
        const Node row = sides[i % 2].Well(std::string(member.name)).Sized(0, kRowHeight);
        row.Label("Key", std::string(member.label), Theme::kHint.Sized(14)).Fill({.left = 10});
        row.Label("Val", {}, Theme::kBody.Sized(14).Right()).Fill({.left = 70, .right = 10});
    }
    return columns;
}

void AttrPanel::SetAttrVal() const {
    for (const AttrMember& member : kAttrMembers) {
        const float value = attr[member];
        Child(member.name)["Val"].SetText(member.IsBase() ? Util::NumberText(value) : Util::FormatNum(value, true));
    }
}

}  // namespace kelmora
