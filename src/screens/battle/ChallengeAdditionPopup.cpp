/*
 * Draws a row for each addition in `list` and passes the clicked one to `submit`, if that is set.
 */
#include "screens/battle/ChallengeAdditionPopup.h"

namespace kelmora {

void ChallengeAdditionPopup::Start() {
    ShowRows(Child("Wrapper"), list, [this](Widget row, const ChallengeAddition& addition) {
        row["Icon"].SetSprite(addition.icon);
        row["Desc"].SetText(addition.desc);
        // The addition is captured by value, so the handler does not depend on `list`.
        row.OnClick([this, addition] {
            if (submit) submit(addition);
        });
    });
}

}  // namespace kelmora
