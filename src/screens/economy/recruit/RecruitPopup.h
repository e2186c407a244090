// The recruiting terrace: tickets become heroes, who join the roster at once and are shown as cards that turn over one
// after another. The last ten can be drawn again, once, for an ad.
#pragma once

#include <optional>

#include "game/economy/TicketDraws.h"
#include "screens/economy/recruit/DrawPopup.h"

namespace kelmora {

class RecruitResult;

class RecruitPopup final : public DrawPopup {
public:
    static constexpr std::string_view kTemplate = "RecruitPopup";
    static void Build(Node root);
    static const Terms kTerms;

    RecruitPopup();

    // The result modal's own buttons.
    void HandleRecruit();
    void HandleBatchRecruit();
    void HandleRefresh();

private:
    void Start() override;
    void HandleOne() override { HandleRecruit(); }
    void HandleTen() override { HandleBatchRecruit(); }

    // The open result modal, made afresh when there is none.
    RecruitResult& BuildModal(bool batchFlag);
    void Show(const Recruiting::Heroes& heroes, bool batchFlag);

    std::optional<Recruiting> recruiting_;  // from the first frame on
    Handle<RecruitResult> modal_;
};

}  // namespace kelmora
