// The travel board: who is away, what each brings back and how long it takes, and the buttons that send heroes out,
// collect what the ended trips brought and end them all for an ad. Its countdown ends the trips that are due.
#pragma once

#include <optional>
#include <vector>

#include "game/economy/Travel.h"
#include "screens/shell/kit/ObjectPool.h"

namespace kelmora {

class TravelPopup : public ObjectPool {
public:
    static constexpr std::string_view kTemplate = "TravelPopup";
    static void Build(Node root);

private:
    struct Countdown {
        Widget label;
        std::shared_ptr<TravelTask> task;
    };

    void Start() override;
    void UpdateView();
    void DrawTask(Widget row, const std::shared_ptr<TravelTask>& task);
    void ChooseHeroes();
    void HandleReceive();
    void EndAllByAd();
    Routine CountDown();
    void SetIncomeTimes() const;

    std::optional<Travel> travel_;  // from the first frame on, so that its clock starts when the view opens
    std::vector<Countdown> countdowns_;
};

}  // namespace kelmora
