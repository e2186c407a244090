// The sect hall, a panel of the home view: donations that earn contribution, the sect arts that spend it, and the
// day's eight entrusts. It keeps its tab between openings, and fetches the entrusts afresh each time it is shown.
#pragma once

#include <optional>

#include "game/economy/EntrustBoard.h"
#include "game/economy/SectHall.h"
#include "screens/shell/kit/ObjectPool.h"

namespace kelmora {

class HallSystem : public ObjectPool {
public:
    static constexpr std::string_view kPanel = "HallPopup";
    // Adds the hidden panel to the home view's canvas.
    static void AddTo(Node canvas);

    enum class Tab { Contribute, Attr, Quest };

    void UpdateView();

private:
    void Start() override;
    void OnEnable() override;

    void InitContribute();
    void SetOptItem(Widget row, const SectHall::Donation& donation);
    void InitAttr();
    void SetAttrVal(Widget row, const AttrMember& art, int index) const;
    void InitQuest();
    void SetEntrust(Widget row, const EntrustInfo& entrust, std::size_t index);
    void DrawFinalAward();
    void ShowContribution(Widget total) const;

    Tab type_ = Tab::Contribute;
    std::optional<EntrustBoard> board_;
    bool started_ = false;
};

}  // namespace kelmora
