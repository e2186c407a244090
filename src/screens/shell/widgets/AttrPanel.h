// The popup that lists all of a hero's attributes in two columns.
#pragma once

#include "game/model/Attr.h"
#include "screens/shell/kit/View.h"

namespace kelmora {

class AttrPanel : public View {
public:
    static constexpr std::string_view kTemplate = "AttrPanel";
    static void Build(Node root);
    // The two columns alone, with an AttrPanel on them, for a popup that shows them among other things.
    static Node AddColumns(Node parent);

    Attr attr;

    // Draws `attr` again.
    void SetAttrVal() const;

private:
    void Start() override { SetAttrVal(); }
};

}  // namespace kelmora
