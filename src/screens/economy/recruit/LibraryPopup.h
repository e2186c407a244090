// The library, where tickets are realized into books of martial arts or of inner methods. The books go straight into
// the bag and are shown in the award list.
#pragma once

#include "game/economy/TicketDraws.h"
#include "screens/economy/recruit/DrawPopup.h"

namespace kelmora {

class LibraryPopup final : public DrawPopup {
public:
    static constexpr std::string_view kTemplate = "LibraryPopup";
    static void Build(Node root);
    static const Terms kTerms;

    LibraryPopup();

private:
    void Start() override;
    void HandleOne() override { HandleRealize(1); }
    void HandleTen() override { HandleRealize(kBatchNum); }
    void Redraw() override;

    void HandleRealize(int num);
    void ChangeType(BookKind kind);

    BookKind type = BookKind::Skill;
};

}  // namespace kelmora
