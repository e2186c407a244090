// The quest ribbon of the home view: the current quest with its progress and award. A press claims a finished quest,
// or starts the tutorial that leads to the task. The quest is checked again every two seconds while the view is open.
#pragma once

#include <optional>

#include "game/goals/QuestChain.h"
#include "screens/shell/kit/View.h"

namespace kelmora {

class QuestSystem : public View {
public:
    static constexpr double kCheckSeconds = 2;

    // Adds the ribbon "CurrentQuest" to the home view, whose component this is.
    static void AddTo(Node home);

    const QuestItem* CurrentQuest() const { return chain_ ? &chain_->CurrentQuest() : nullptr; }

private:
    void Start() override;
    Routine StartCheckQuest();
    void CheckQuest();
    void UpdateView();
    void HandleClick();

    std::optional<QuestChain> chain_;
};

}  // namespace kelmora
